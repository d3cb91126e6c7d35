// File > Open as a user meets it: the type the dialog starts with, the files a user
// has (markup, pictures the program wrote), what a refusal says, and the number the
// next new equation takes after an open that failed; and Save Copy As, which opens
// beside the document.
#include <gtest/gtest.h>

#include <cairo.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstdint>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <wx/filedlg.h>
#include <wx/modalhook.h>
#include <wx/timer.h>

#include "app/CMainFrame.h"
#include "app/CMyDocManager.h"
#include "app/CVelmorantApp.h"
#include "app/CVelmorantDocument.h"
#include "app/CVelmorantView.h"
#include "app/command_ids.h"
#include "app/core/document/CVelmorantDoc.h"
#include "app/core/io/open_dispatch.h"
#include "app/wx_commands.h"
#include "core/base/equation_limits.h"
#include "core/base/input_refusal.h"
#include "core/model/ceq.h"
#include "export/eps/eps_tiff_preview.h"
#include "platform/dc/cairo_dc.h"
#include "tests/gui/gui_app.h"
#include "tests/support/test_env.h"
#include "tests/support/wide_text.h"

namespace {

using namespace vq::test;
namespace fs = std::filesystem;

// Answers the file dialog as a user who picks `path` (with the type list as the
// dialog shows it) and presses Open: the dialog shows, and once it holds the file its
// Open button is pressed. Without a path the
// dialog is cancelled at once. What the dialog showed first is kept.
class file_choice : public wxModalDialogHook {
 public:
  explicit file_choice(fs::path path) : path_(std::move(path)) {
    Register();
    timer_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { press_open(); });
  }
  ~file_choice() override {
    timer_.Stop();
    Unregister();
  }
  int shown_filter = -2;  // the type selected when the dialog opened (0-based)
  std::string shown_folder;
  int asked = 0;

 protected:
  int Enter(wxDialog* dialog) override {
    auto* files = dynamic_cast<wxFileDialog*>(dialog);
    // The program's file dialog enters twice (its own run, then the toolkit's).
    if (files == nullptr || files == dialog_) return wxID_NONE;
    ++asked;
    shown_filter = files->GetFilterIndex();
    shown_folder = files->GetDirectory().utf8_string();
    if (path_.empty()) return wxID_CANCEL;
    dialog_ = files;
    files->SetPath(wxString::FromUTF8(path_.string()));
    ticks_ = 0;
    timer_.Start(50);
    return wxID_NONE;
  }
  void Exit(wxDialog* dialog) override {
    if (dialog != dialog_) return;
    timer_.Stop();
    dialog_ = nullptr;
  }

 private:
  // The native dialog's own answer to its Open button (GTK_RESPONSE_ACCEPT).
  void press_open() {
    if (dialog_ == nullptr) return;
    if (dialog_->GetPath().utf8_string() != path_.string() && ++ticks_ < 100) return;
    timer_.Stop();
    using response_function = void (*)(void*, int);
    if (auto respond = reinterpret_cast<response_function>(dlsym(RTLD_DEFAULT, "gtk_dialog_response"))) {
      respond(dialog_->GetHandle(), -3);
    }
  }

  fs::path path_;
  wxFileDialog* dialog_ = nullptr;
  int ticks_ = 0;
  wxTimer timer_;
};

void write(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

CVelmorantDocument* document_named(const std::string& name) {
  for (wxDocument* d : wxDocManager::GetDocumentManager()->GetDocumentsVector()) {
    auto* doc = dynamic_cast<CVelmorantDocument*>(d);
    if (doc && fs::path(doc->core().GetPathName()).filename() == name) return doc;
  }
  return nullptr;
}

// The file dialog starts at its last type, all files, and the file a user picks there
// opens as its name shows, with no message.
TEST(OpenCommand, TheDialogStartsAtAllFilesAndOpensAFileAsItsNameShows) {
  close_test_documents();
  const fs::path dir = sandbox_dir() / "home" / "mine";
  fs::create_directories(dir);
  write(dir / "fraction.tex", "$\\frac{a}{b}$\n");
  notes().clear();
  const file_choice pick(dir / "fraction.tex");
  send_command(&frame(), cmd::file_open);
  pump();
  EXPECT_EQ(pick.asked, 1);
  EXPECT_EQ(pick.shown_filter, 13);  // "All Files (*.*)", the last of the fourteen
  CVelmorantDocument* doc = document_named("fraction.tex");
  ASSERT_NE(doc, nullptr) << (notes().entries().empty() ? "" : notes().entries().front().text);
  EXPECT_NE(document_content(doc).find("\\T("), std::string::npos) << document_content(doc);
  EXPECT_TRUE(notes().entries().empty());
  close_test_documents();
}

// What the dialog hands on under all files: the markup and the pictures the program
// wrote itself open, each as its name shows.
TEST(OpenCommand, UnderAllFilesTheFilesAUserHasOpen) {
  close_test_documents();
  const fs::path dir = sandbox_dir() / "home" / "mine";
  fs::create_directories(dir);
  write(dir / "fraction.mml", "<math><mfrac><mi>a</mi><mi>b</mi></mfrac></math>");
  // As Windows programs write MathML: UTF-16 with its byte order mark.
  write(dir / "fraction-utf16.mml",
        in_wide_form("<math><mfrac><mi>a</mi><mi>b</mi></mfrac></math>", wide_form::utf16_little));
  // Pictures the program wrote itself, each from a document of its own (a save keeps
  // its kind for the next save of the document).
  for (const char* kind : {"png", "svg", "eps"}) {
    const fs::path source = dir / (std::string("source-") + kind + ".vqf");
    fs::copy_file(data_dir() / "render" / "quadratic_formula.vqf", source, fs::copy_options::overwrite_existing);
    CVelmorantView* view = open_in_editor(source);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->document()->core().DoSave((dir / (std::string("written.") + kind)).string(), false));
    close_test_documents();
  }
  notes().clear();
  for (const char* name : {"fraction.mml", "fraction-utf16.mml", "written.png", "written.svg", "written.eps"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(open_file_from_dialog((dir / name).string(), 14));
    pump();
    CVelmorantDocument* doc = document_named(name);
    ASSERT_NE(doc, nullptr) << (notes().entries().empty() ? "" : notes().entries().front().text);
    EXPECT_NE(document_content(doc).find("\\T("), std::string::npos) << document_content(doc);
    EXPECT_TRUE(notes().entries().empty());
  }
  close_test_documents();
}

// A damaged equation file says it is damaged; a Word document is told the command
// that reads its equations. The window made for the file goes, and its number is
// the next new equation's.
TEST(OpenCommand, ARefusalSaysWhatOpensTheFileAndGivesItsNumberBack) {
  close_test_documents();
  const fs::path dir = sandbox_dir() / "home" / "refused";
  fs::create_directories(dir);
  write(dir / "damaged.vqf", "\\INFORMATION\r{\r\\VERSION(5, 7, 0)\r}\r\\CONTENT{\\B{\\C(x");
  write(dir / "paper.docx", "PK\x03\x04 not much of a document");
  const std::int32_t before = CMyDocManager::title_counter();
  const std::size_t windows = wxDocManager::GetDocumentManager()->GetDocumentsVector().size();
  struct row {
    const char* name;
    std::string said;
  } rows[] = {
      {"damaged.vqf", "This file has incorrect Velmorant Format."},
      {"paper.docx",
       "Does not Support this file format!\n\nThe equations of a Word document are converted into equation files "
       "by File > Convert... with \"Microsoft Word file (*.doc, *.docx)\"."},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    notes().clear();
    if (&r == rows) {
      const file_choice pick(dir / r.name);
      send_command(&frame(), cmd::file_open);
    } else {
      open_file_from_dialog((dir / r.name).string(), 14);  // as the dialog hands it on
    }
    pump();
    ASSERT_EQ(notes().entries().size(), 1u);
    EXPECT_EQ(notes().entries()[0].text, r.said);
    EXPECT_EQ(wxDocManager::GetDocumentManager()->GetDocumentsVector().size(), windows);
    EXPECT_EQ(CMyDocManager::title_counter(), before);
  }
  wxDocument* next = app().OnFileNew();
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->GetTitle().utf8_string(), "Equation-" + std::to_string(before + 1));
  close_test_documents();
}

// A MathML file whose equation its reader refuses says the reader's reason, once,
// chosen in File > Open or named to the program; no window stays behind it.
TEST(OpenCommand, AMathMLEquationItsReaderRefusesIsToldOnce) {
  close_test_documents();
  const fs::path file = sandbox_dir() / "home" / "half.mml";
  fs::create_directories(file.parent_path());
  write(file, "<math><mfrac><mi>x</mi></mfrac></math>");
  const std::size_t windows = wxDocManager::GetDocumentManager()->GetDocumentsVector().size();
  std::vector<std::string> said;
  notes().clear();
  {
    const file_choice pick(file);
    send_command(&frame(), cmd::file_open);
    pump();
  }
  EXPECT_EQ(wxDocManager::GetDocumentManager()->GetDocumentsVector().size(), windows);
  for (const auto& e : notes().entries()) said.push_back(e.text);
  notes().clear();
  app().open_file(file.string());
  pump();
  for (const auto& e : notes().entries()) said.push_back(e.text);
  close_test_documents();
  const std::string reason = "Error while Importing MathML!!\nIllegal MathML format.";
  EXPECT_EQ(said, (std::vector<std::string>{reason, reason}));
}

// The characters of a node tree, in order, with their boxes in the root's
// coordinates.
void collect_chars(const ceq* n, int32_t x, int32_t y, std::vector<std::pair<const ceq*, myrect>>& out) {
  for (; n != nullptr; n = n->next) {
    myrect at = n->box;
    at.offset(x + n->nudge.x, y + n->nudge.y);
    if (n->kind == ceq_kind_char) out.emplace_back(n, at);
    collect_chars(n->child, at.left, at.top, out);
  }
}

// Dark pixels of the picture within the rectangle.
int ink_within(cairo_surface_t* picture, const myrect& r) {
  cairo_surface_flush(picture);
  const unsigned char* data = cairo_image_surface_get_data(picture);
  const int stride = cairo_image_surface_get_stride(picture);
  const int w = cairo_image_surface_get_width(picture), h = cairo_image_surface_get_height(picture);
  int dark = 0;
  for (int y = std::max(0, r.top); y < std::min(h, r.bottom); ++y) {
    for (int x = std::max(0, r.left); x < std::min(w, r.right); ++x) {
      const auto* pixel = reinterpret_cast<const std::uint32_t*>(data + y * stride) + x;
      if (((*pixel >> 8) & 0xFF) < 128) ++dark;  // green channel of ARGB
    }
  }
  return dark;
}

// A MathML file with characters its text face lacks opens with each drawn from a
// face that has it, or as "?" where no face has it; a styled letter keeps its
// weight, and what is lost (the "?", an alphabet) is said once.
TEST(OpenCommand, CharactersTheTextFaceLacksAreDrawnOrNamed) {
  close_test_documents();
  const fs::path dir = sandbox_dir() / "home" / "characters";
  fs::create_directories(dir);
  // Heavy horizontal, Roman one, circled eleven, bold digamma, sans-serif bold italic alpha.
  write(dir / "characters.mml",
        "<math><mo>&#x2501;</mo><mi>&#x2160;</mi><mi>&#x246A;</mi><mi>&#x1D7CA;</mi><mi>&#x1D7AA;</mi></math>");
  notes().clear();
  EXPECT_TRUE(open_file_from_dialog((dir / "characters.mml").string(), 14));
  pump();
  CVelmorantDocument* doc = document_named("characters.mml");
  ASSERT_NE(doc, nullptr);
  ASSERT_EQ(notes().entries().size(), 1u);
  EXPECT_EQ(notes().entries()[0].text,
            "The MathML was imported with changes:\nLeft out: the sans-serif style of U+1D7AA\n"
            "Shown as \"?\": U+246A");
  // Each character of the picture the view's drawing makes has ink in its box.
  ceqn_editor& editor = doc->core();
  constexpr int32_t k_zoom = 400;
  editor.zoom = k_zoom;
  editor.relayout_full(editor.root);
  const myrect& b = editor.root->box;
  const myrect& x = editor.root->extent;
  std::vector<std::pair<const ceq*, myrect>> chars;
  collect_chars(editor.root, -std::min(b.left, b.left + x.left), -std::min(b.top, b.top + x.top), chars);
  ASSERT_EQ(chars.size(), 5u);
  EXPECT_EQ(editor.get_node_face_flags(chars[3].first) & myfont::face_bold, myfont::face_bold);
  const auto picture = render_equation_picture(editor, k_zoom, 0);
  ASSERT_TRUE(picture);
  for (const auto& [c, at] : chars) EXPECT_GT(ink_within(picture->surface(), at), 20) << c->subtype << " " << c->value;
  close_test_documents();
}

// A file named on the command line (as "VelmorantPro big.tex") that holds more than
// an equation may have is told the limit in its words, once, with no reader's name.
TEST(OpenCommand, AFileGivenToTheProgramPastTheSizeLimitIsToldTheLimit) {
  close_test_documents();
  const fs::path file = sandbox_dir() / "home" / "big.tex";
  write(file, "$" + std::string(static_cast<std::size_t>(k_node_budget) + 1, 'x') + "$\n");
  notes().clear();
  app().open_file(file.string());
  pump();
  ASSERT_EQ(notes().entries().size(), 1u);
  EXPECT_EQ(notes().entries()[0].text, input_refusal_message(input_refusal::too_large));
  close_test_documents();
}

// A picture without an equation of ours is refused in the same words whether it
// was named to the program (as "VelmorantPro foreign.png") or chosen in File > Open.
TEST(OpenCommand, AForeignPictureIsRefusedInOneTextOnEveryRoad) {
  close_test_documents();
  const fs::path file = sandbox_dir() / "home" / "foreign.png";
  fs::create_directories(file.parent_path());
  // A 1 x 1 grey PNG, as any other program writes one.
  static const unsigned char k_png[] = {
      0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52, 0x00,
      0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x00, 0x00, 0x00, 0x00, 0x3A, 0x7E, 0x9B, 0x55, 0x00,
      0x00, 0x00, 0x0A, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9C, 0x63, 0x68, 0x00, 0x00, 0x00, 0x82, 0x00, 0x81,
      0x77, 0xCD, 0x72, 0xB6, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
  write(file, std::string(reinterpret_cast<const char*>(k_png), sizeof k_png));
  std::vector<std::string> said;
  notes().clear();
  app().open_file(file.string());
  pump();
  for (const auto& e : notes().entries()) said.push_back(e.text);
  close_test_documents();
  notes().clear();
  {
    const file_choice pick(file);
    send_command(&frame(), cmd::file_open);
    pump();
  }
  for (const auto& e : notes().entries()) said.push_back(e.text);
  close_test_documents();
  EXPECT_EQ(said, (std::vector<std::string>{"Does not Support this file format!", "Does not Support this file format!"}));
}

// Save Copy As opens in the folder of the document, wherever the program was started.
TEST(OpenCommand, SaveCopyAsOpensBesideTheDocument) {
  close_test_documents();
  const fs::path dir = sandbox_dir() / "home" / "beside";
  fs::create_directories(dir);
  fs::copy_file(data_dir() / "render" / "quadratic_formula.vqf", dir / "eq.vqf", fs::copy_options::overwrite_existing);
  CVelmorantView* view = open_in_editor(dir / "eq.vqf");
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(focus_view(view));
  ASSERT_NE(fs::current_path(), dir);
  const file_choice cancel{fs::path()};
  send_command(&frame(), cmd::save_copy_as);
  pump();
  ASSERT_EQ(cancel.asked, 1);
  EXPECT_EQ(fs::path(cancel.shown_folder), dir);
  close_test_documents();
}

// Save Copy As of an equation whose picture has more pixels than the picture
// writers hold: the box says its size and the limit, and the folder gets no file.
TEST(OpenCommand, SaveCopyAsOfAPictureTooLargeSaysItsSizeAndWritesNothing) {
  close_test_documents();
  const fs::path dir = sandbox_dir() / "home" / "large";
  fs::create_directories(dir);
  fs::copy_file(data_dir() / "export" / "picture-9131x9902.tex", dir / "large.tex",
                fs::copy_options::overwrite_existing);
  CVelmorantView* view = open_in_editor(dir / "large.tex");
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(focus_view(view));
  notes().clear();
  {
    const file_choice pick(dir / "large.png");
    send_command(&frame(), cmd::save_copy_as);
    pump();
    ASSERT_EQ(pick.asked, 1);
  }
  ASSERT_EQ(notes().entries().size(), 1u);
  EXPECT_EQ(notes().entries()[0].text,
            "The picture of this equation would be 9139 x 9906 pixels, more than the 89 million pixels a picture may "
            "have.\n\nLower the export resolution, or save the equation as EPS, PDF or SVG.");
  std::vector<std::string> files;
  for (const auto& entry : fs::directory_iterator(dir)) files.push_back(entry.path().filename().string());
  EXPECT_EQ(files, std::vector<std::string>{"large.tex"});
  close_test_documents();
}

}  // namespace
