// Pasted and dropped embedded objects: the descriptor and the stored object as
// another program may offer them, and MathType's EPS comments read when an EPS
// carries no data of ours. The first byte splits the input between descriptor
// and object.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "app/core/io/CDataObjectTranslator.h"
#include "import/mtef/mathtype_eps.h"
#include "platform/clipboard/memory_clipboard.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::span<const uint8_t> rest(data + 1, size - 1);
  const size_t cut = std::min<size_t>(rest.size(), size_t(data[0]) * 2);
  vq::platform::memory_data_object object;
  object.put("Object Descriptor", rest.first(cut));
  object.put(data[0] & 1 ? "Embed Source" : "Embedded Object", rest.subspan(cut));
  std::string out;
  (void)CDataObjectTranslator::Translate(&object, &out);
  (void)CDataObjectTranslator::FindNativeText(rest, &out);
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string mathml, native;
  (void)extract_mathtype_mathml(text, mathml);
  (void)import_mathtype_eps_text(text, native);
  return 0;
}
