// Every reader that builds a tree, on arbitrary bytes, within a node budget the
// input chooses: a read whose budget ran out is refused whole (no equation comes
// out of it), and nothing leaks on the way out. The first byte chooses the reader,
// the second the budget (4 nodes a step); the rest is the reader's text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "convert/tree/entry/conversion_entry_points.h"
#include "core/base/node_budget.h"
#include "core/model/ceq_tree.h"
#include "core/native/ceqn_import_mgr.h"
#include "core/services/run_state.h"
#include "fuzz/fuzz_services.h"
#include "import/tex/tex_import.h"

namespace {

ImportSettings settings() {
  ImportSettings s;
  s.First = 1;
  s.CreatorVersion = 842;
  s.MathIndex = 1;
  s.UncheckedText = 1;
  return s;
}

// One read: true when it gave an equation.
bool read(uint8_t reader, const std::string& text) {
  std::string native;
  uint8_t flag = 0;
  std::string tex;
  switch (reader % 7) {
    case 0: {
      ceqn_import_mgr m;
      ceq* root = m.read(text, 0);
      delete_node_tree(root);
      return root != nullptr;
    }
    case 1: return convert_mathml_to_vqf(text, native, settings());
    case 2: return convert_latex_to_vqf(text, native, settings(), flag, tex);
    case 3: return convert_asciimath_to_vqf(text, native, settings());
    case 4: return convert_speech_to_vqf(text, native, settings());
    case 5: {
      const std::vector<uint8_t> bytes(text.begin(), text.end());
      return convert_mtef_to_vqf(bytes.data(), static_cast<int32_t>(bytes.size()), native, settings());
    }
    default: {
      ceq* root = tex_import(text);
      delete_node_tree(root);
      return root != nullptr;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_services::quiet();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const std::string text(reinterpret_cast<const char*>(data) + 2, size - 2);
  node_budget_scope budget(int64_t{data[1]} * 4);
  const bool read_one = read(data[0], text);
  if (budget.spent() && read_one) __builtin_trap();
  if (budget.used() > int64_t{data[1]} * 4) __builtin_trap();
  reset_run_state();
  return 0;
}
