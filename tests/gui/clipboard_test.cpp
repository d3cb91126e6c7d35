// The desktop clipboard in the running program: Copy and Copy As place every
// form the equation clipboard writer makes; pasted and dropped embedded
// objects go through the object translator; drags offer what the clipboard
// holds with the native form first.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <wx/clipbrd.h>
#include <wx/dataobj.h>

#include "app/CMainFrame.h"
#include "app/CVelmorantDocument.h"
#include "app/CVelmorantView.h"
#include "app/command_ids.h"
#include "app/core/io/CDataObjectTranslator.h"
#include "app/equation_drag.h"
#include "app/view_drop_target.h"
#include "app/wx_commands.h"
#include "core/services/import_export_options.h"
#include "editor/ceqn_editor.h"
#include "editor/clipboard_hooks.h"
#include "platform/clipboard/memory_clipboard.h"
#include "platform/profile_store.h"
#include "tests/gui/gui_app.h"
#include "tests/support/test_env.h"

namespace {

using namespace vq::test;

// The bytes of a format on the desktop clipboard; empty when it is not there.
std::vector<std::uint8_t> desktop_bytes(const char* format) {
  wxClipboardLocker lock;
  if (!lock || !wxTheClipboard->IsSupported(wxDataFormat(format))) return {};
  wxCustomDataObject data{wxDataFormat(format)};
  if (!wxTheClipboard->GetData(data)) return {};
  const auto* p = static_cast<const std::uint8_t*>(data.GetData());
  return {p, p + data.GetSize()};
}

std::string desktop_text() {
  wxClipboardLocker lock;
  wxTextDataObject text;
  if (!lock || !wxTheClipboard->GetData(text)) return {};
  return text.GetText().utf8_string();
}

// A descriptor naming this program's objects (the fixed part, then the name).
std::vector<std::uint8_t> own_descriptor() {
  std::vector<std::uint8_t> out(52, 0);
  for (char16_t c : std::u16string(u"Velmorant Equation")) {
    out.push_back(std::uint8_t(c));
    out.push_back(std::uint8_t(c >> 8));
  }
  out.resize(out.size() + 2, 0);
  return out;
}

// An equation as this program's objects store it.
std::string object_equation() {
  std::ifstream in(vq::test::data_dir() / "render" / "accent_sum.vqf", std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return text.substr(0, text.rfind('}') + 1);  // through the equation's closing brace
}

CVelmorantView* selected_equation() {
  CVelmorantView* view = open_in_editor(startup_file());
  if (!view) view = active_view();
  if (!view || !focus_view(view)) return nullptr;
  send_command(&frame(), cmd::edit_select_all);
  pump();
  return view->editor()->block_sel ? view : nullptr;
}

TEST(Clipboard, CopyPlacesEveryFormOnTheDesktopClipboard) {
  CVelmorantView* view = selected_equation();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(send_command(&frame(), cmd::edit_copy));
  pump();
  // The options' defaults: object formats, metafile, bitmap and PNG with the native form.
  const std::vector<std::uint8_t> native = desktop_bytes("CF_VELMORANT");
  ASSERT_FALSE(native.empty());
  EXPECT_NE(std::string(native.begin(), native.end()).find("\\CONTENT"), std::string::npos);
  EXPECT_GE(desktop_bytes("Object Descriptor").size(), 88u);
  EXPECT_EQ(desktop_bytes("Embed Source"), std::vector<std::uint8_t>(native.begin(), native.end() - 1));
  const std::vector<std::uint8_t> png = desktop_bytes("image/png");
  ASSERT_GT(png.size(), 8u);
  EXPECT_EQ(png[1], 'P');
  EXPECT_FALSE(desktop_bytes("CF_ENHMETAFILE").empty());
  EXPECT_FALSE(desktop_bytes("CF_BITMAP").empty());

  // Copy As MathML: the converted text as the desktop's text.
  ASSERT_TRUE(send_command(&frame(), cmd::copy_as_mathml));
  pump();
  EXPECT_NE(desktop_text().find("<math"), std::string::npos) << desktop_text();
  EXPECT_FALSE(desktop_bytes("CF_VELMORANT").empty());
  close_test_documents();
}

// Edit > Copy of an equation whose picture at the copy resolution has more
// pixels than a picture may have: the equation goes on the desktop clipboard
// without its PNG and bitmap pictures, and one box says so and why.
TEST(Clipboard, CopyOfAnEquationTooLargeForAPictureLeavesOutItsPictures) {
  close_test_documents();
  // Twice the default copy resolution, for this test only.
  struct copy_rate {
    std::int32_t kept = vq::platform::get_profile().get_int("VQSetting", "CopyRate", 100);
    copy_rate() { vq::platform::get_profile().write_int("VQSetting", "CopyRate", 200); }
    ~copy_rate() { vq::platform::get_profile().write_int("VQSetting", "CopyRate", kept); }
  } const doubled;
  CVelmorantView* view = open_in_editor(data_dir() / "export" / "picture-9131x9902.tex");
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(focus_view(view));
  send_command(&frame(), cmd::edit_select_all);
  pump();
  ASSERT_TRUE(view->editor()->block_sel);
  {
    wxClipboardLocker lock;
    ASSERT_FALSE(!lock);
    wxTheClipboard->Clear();
  }
  notes().clear();
  ASSERT_TRUE(send_command(&frame(), cmd::edit_copy));
  pump();
  ASSERT_EQ(notes().entries().size(), 1u);
  EXPECT_EQ(notes().entries()[0].text,
            "The equation was copied without its PNG and bitmap pictures. The picture of this equation would be 9139 "
            "x 9906 pixels, more than the 89 million pixels a picture may have.\n\nLower \"Image size for Copy & "
            "OLE\" in Import/Export Options to copy it as a picture.");
  const std::vector<std::uint8_t> native = desktop_bytes("CF_VELMORANT");
  EXPECT_NE(std::string(native.begin(), native.end()).find("\\CONTENT"), std::string::npos);
  EXPECT_FALSE(desktop_bytes("CF_ENHMETAFILE").empty());
  EXPECT_TRUE(desktop_bytes("image/png").empty());
  EXPECT_TRUE(desktop_bytes("CF_BITMAP").empty());
  close_test_documents();
}

TEST(Clipboard, APastedEmbeddedObjectGoesThroughTheTranslator) {
  CVelmorantView* view = new_document_view();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(focus_view(view));
  {
    // An object of another program's clipboard: descriptor and stored object only.
    wxClipboardLocker lock;
    ASSERT_FALSE(!lock);
    auto* all = new wxDataObjectComposite;
    auto* descriptor = new wxCustomDataObject(wxDataFormat("Object Descriptor"));
    const std::vector<std::uint8_t> d = own_descriptor();
    descriptor->SetData(d.size(), d.data());
    auto* object = new wxCustomDataObject(wxDataFormat("Embedded Object"));
    const std::string stored = "OLE storage ..." + object_equation() + " ...";
    object->SetData(stored.size(), stored.data());
    all->Add(descriptor);
    all->Add(object);
    ASSERT_TRUE(wxTheClipboard->SetData(all));
  }
  ASSERT_TRUE(send_command(&frame(), cmd::edit_paste));
  pump();
  const std::string c = document_content(view->document());
  EXPECT_NE(c.find("\\A(2,3)"), std::string::npos) << c;
  close_all_documents();
}

TEST(Clipboard, PastedTextKeepsItsCharacters) {
  CVelmorantView* view = new_document_view();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(focus_view(view));
  {
    // MathML from a web page: fraktur g, the dot operator, a thin space.
    wxClipboardLocker lock;
    ASSERT_FALSE(!lock);
    ASSERT_TRUE(wxTheClipboard->SetData(new wxTextDataObject(
        wxString::FromUTF8("<math><mi>\xF0\x9D\x94\xA4</mi><mo>\xE2\x8B\x85</mo><mi>x</mi></math>"))));
  }
  ASSERT_TRUE(send_command(&frame(), cmd::edit_paste));
  pump();
  const std::string c = document_content(view->document());
  EXPECT_NE(c.find("](g)\\S(129)"), std::string::npos) << c;
  EXPECT_EQ(c.find("(?)"), std::string::npos) << c;
  close_all_documents();
}

// Puts one offer on the desktop clipboard, as another program places it.
void offer(wxDataObject* data) {
  wxClipboardLocker lock;
  ASSERT_FALSE(!lock);
  ASSERT_TRUE(wxTheClipboard->SetData(data));
}

// Edit > Paste into a new equation: what it holds afterwards, and what was said.
struct pasted {
  std::string content;
  std::vector<std::string> said;
};
pasted paste_into_new_equation(wxDataObject* data) {
  pasted out;
  CVelmorantView* view = new_document_view();
  if (view == nullptr || !focus_view(view)) return out;
  offer(data);
  notes().clear();
  send_command(&frame(), cmd::edit_paste);
  pump();
  out.content = document_content(view->document());
  for (const auto& e : notes().entries()) out.said.push_back(e.text);
  close_test_documents();
  return out;
}

// Text with math keeps its words around the math, a dollar sign of the words
// is one, and an equation its reader left empty says what it left out.
TEST(Clipboard, PastedTextWithMathKeepsItsWords) {
  const struct {
    const char* text;
    const char* content;
    std::vector<std::string> said;
  } cases[] = {
      {"The value $x$ is positive.",
       "\\CONTENT{\\B{\\C[,,,7,,,,,,](The value )\\C(x)\\C[,,,7,,,,,,]( is positive.)}}", {}},
      {"I paid $5 for it.", "\\CONTENT{\\B{\\C[,,,7,,,,,,](I paid $5 for it.)}}", {}},
      {"\\newcommand{\\a}{\\a\\a}\\a", "\\CONTENT{\\B{}}",
       {"Error while Importing LaTeX!!\nThe equation is empty: there is nothing in it to show. Left out: "
        "\\newcommand, \\a."}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const pasted got = paste_into_new_equation(new wxTextDataObject(c.text));
    EXPECT_EQ(got.content, c.content);
    EXPECT_EQ(got.said, c.said);
  }
}

// Edit > Paste refuses what File Open refuses, in its words, in a message
// box: a size command before a line break, read as display math, leaves the
// equation empty (it pasted nothing and said nothing).
TEST(Clipboard, APastedTextIsRefusedInTheWordsFileOpenRefusesItIn) {
  const pasted got = paste_into_new_equation(new wxTextDataObject("$$\\Big\\\\$$"));
  EXPECT_EQ(got.content, "\\CONTENT{\\B{}}");
  EXPECT_EQ(got.said, std::vector<std::string>{"Error while Importing LaTeX!!\nThe equation is empty: there is nothing "
                                               "in it to show. Left out: \\Big."});
}

// A browser offers a copied equation as HTML alone: its MathML is pasted.
TEST(Clipboard, MathMLOfferedAsHtmlAloneIsPasted) {
  const std::string html =
      "<meta http-equiv=\"content-type\" content=\"text/html; charset=utf-8\"><math "
      "xmlns=\"http://www.w3.org/1998/Math/MathML\"><msup><mi>x</mi><mn>2</mn></msup></math>";
  auto* data = new wxCustomDataObject(wxDataFormat("text/html"));
  data->SetData(html.size(), html.data());
  const pasted got = paste_into_new_equation(data);
  EXPECT_EQ(got.content, "\\CONTENT{\\B{\\C(x)\\T(17){\\B{\\C(2)}}}}");
  EXPECT_EQ(got.said, std::vector<std::string>{});
}

TEST(Clipboard, DropsReadEmbeddedObjectsThroughTheTranslator) {
  vq::platform::memory_data_object dropped;
  dropped.put("Object Descriptor", own_descriptor());
  const std::string stored = "storage " + object_equation();
  dropped.put("Embed Source", std::vector<std::uint8_t>(stored.begin(), stored.end()));
  dropped.put("Embedded Object", std::vector<std::uint8_t>(stored.begin(), stored.end()));
  dropped.put_text("CF_TEXT", "plain");
  const view_drop drop = read_view_drop(dropped);
  EXPECT_EQ(drop.what, view_drop::kind::equation);
  EXPECT_EQ(drop.text, object_equation());
  CVelmorantView* view = new_document_view();
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(drop_on_view(*view, drop));
  const std::string c = document_content(view->document());
  EXPECT_NE(c.find("\\A(2,3)"), std::string::npos) << c;

  // An object the translator does not know gives way to the text.
  vq::platform::memory_data_object other;
  other.put("Embed Source", std::vector<std::uint8_t>(stored.begin(), stored.end()));
  other.put_text("CF_TEXT", "plain");
  const view_drop text = read_view_drop(other);
  EXPECT_EQ(text.what, view_drop::kind::text);
  EXPECT_EQ(text.text, "plain");
  close_all_documents();
}

// An equation object whose data cannot be read, and why; the program's own
// translator comes back when the test ends.
class refusing_translator : public object_translator {
 public:
  bool translate(const vq::platform::data_object&, std::string&, std::string& refusal) override {
    refusal = "Unreadable MathType data: record type 15 at byte 6";
    return false;
  }
};
struct refusing_translator_scope {
  refusing_translator_scope() { set_object_translator(std::make_unique<refusing_translator>()); }
  ~refusing_translator_scope() { set_object_translator(std::make_unique<CDataObjectTranslator>()); }
};

TEST(Clipboard, ADroppedObjectThatCannotBeReadSaysWhy) {
  refusing_translator_scope refusing;
  vq::platform::memory_data_object dropped;
  dropped.put("Embed Source", std::vector<std::uint8_t>{1, 2, 3});
  const view_drop drop = read_view_drop(dropped);
  EXPECT_EQ(drop.what, view_drop::kind::none);
  CVelmorantView* view = new_document_view();
  ASSERT_NE(view, nullptr);
  const std::size_t before = notes().entries().size();
  EXPECT_FALSE(drop_on_view(*view, drop));
  ASSERT_EQ(notes().entries().size(), before + 1);
  EXPECT_EQ(notes().entries().back().text, "Unreadable MathType data: record type 15 at byte 6");

  // A text in the same drop serves instead, and nothing is said.
  dropped.put_text("CF_TEXT", "plain");
  const view_drop text = read_view_drop(dropped);
  EXPECT_EQ(text.what, view_drop::kind::text);
  EXPECT_TRUE(text.refusal.empty());
  close_all_documents();
}

TEST(Clipboard, ADragOffersTheClipboardsFormsNativeFirst) {
  std::ifstream in(startup_file(), std::ios::binary);
  const std::string native((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_FALSE(native.empty());
  const std::unique_ptr<wxDataObjectComposite> data = equation_drag_data(native);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->GetPreferredFormat(), wxDataFormat("CF_VELMORANT"));
  EXPECT_TRUE(data->IsSupported(wxDataFormat("Object Descriptor")));
  EXPECT_TRUE(data->IsSupported(wxDataFormat("Embed Source")));
  EXPECT_EQ(data->GetDataSize(wxDataFormat("CF_VELMORANT")), native.size() + 1);
  EXPECT_EQ(equation_drag_data(""), nullptr);
}

// The toolkit's checks that fail while the test runs, kept instead of a dialog.
std::vector<std::string>& failed_checks() {
  static std::vector<std::string> failed;
  return failed;
}

TEST(Clipboard, AnOfferedFormatWithoutDataIsNoEquationAndNoFault) {
  CVelmorantView* view = new_document_view();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(focus_view(view));
  {
    // Another program offers the equation format and hands over nothing.
    wxClipboardLocker lock;
    ASSERT_FALSE(!lock);
    auto* all = new wxDataObjectComposite;
    all->Add(new wxCustomDataObject(wxDataFormat("CF_VELMORANT")), true);
    all->Add(new wxTextDataObject("ab"));
    ASSERT_TRUE(wxTheClipboard->SetData(all));
  }
  failed_checks().clear();
  const wxAssertHandler_t previous = wxSetAssertHandler(
      [](const wxString&, int, const wxString&, const wxString&, const wxString& msg) {
        failed_checks().push_back(msg.utf8_string());
      });
  send_command(&frame(), cmd::edit_paste);
  pump();
  wxSetAssertHandler(previous);
  EXPECT_EQ(failed_checks(), std::vector<std::string>{});
  // The text that came with it is pasted.
  const std::string c = document_content(view->document());
  EXPECT_NE(c.find("ab"), std::string::npos) << c;
  close_test_documents();
}

}  // namespace
