// Numbers typed into the overview dialog as a user types them: full-width
// forms, as a Japanese input method delivers them, are read as typed; a
// text that is not wholly a number is refused at OK with its field named,
// the dialog open at it and nothing of the house changed.
#include <QScrollArea>
#include <QTabWidget>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "model/datafile.h"
#include "settings/gaiyou_fixture.h"
#include "support/qt/typing.h"

namespace vk::test {
namespace {

// Where an edit lives: its subtab and, on the pages of the three plans,
// its plan page (-1: none).
struct Place {
  const char* edit;
  int subtab;
  const char* planPages;  // the plan page control's name, or null
  int plan;
};

class GaiyouTypedTest : public GaiyouTest {
 protected:
  void SetUp() override {
    // The part loads and the manual floor areas are on screen.
    doc->settings.HitsuyouHouhou = 0;
    doc->settings.OptionKaberyou = 1;
    doc->settings.ManualYukamenFlag = 1;
    // Three storeys in every plan: every storey's row can be typed into.
    for (int p = 0; p < 3; ++p) doc->model.TopStorey[p] = 2;
    doc->view.DataModified = 0;
  }
  // Brings the edit's pages to the front and types into it.
  void TypeAt(const Place& at, const QString& text) {
    Dlg().PageControl2->setCurrentIndex(at.subtab);
    if (at.planPages) Dlg().Control<QTabWidget>(at.planPages)->setCurrentIndex(at.plan);
    TypeInto(E(at.edit), text);
  }
};

// The field as the dialog's labels name it, each typed as the input method
// delivers it and stored as the number the user meant.
TEST_F(GaiyouTypedTest, FullWidthNumbersAreStoredAsTyped) {
  const struct {
    Place at;
    const char* typed;
    std::function<double(const Document&)> stored;
    double want;
  } cases[] = {
      {{"Etakasa01", TgaiyouDlg::kTatemono, "PageControl3", 0},
       "２．９",
       [](const Document& d) { return d.model.Kaidaka[0][0]; },
       2.9},
      {{"Eyuka1", TgaiyouDlg::kTatemono, "PageControl3", 0},
       "３９．７４９",
       [](const Document& d) { return d.model.PlanMenseki[1][0]; },
       39.749},
      {{"Etakasa12", TgaiyouDlg::kTatemono, "PageControl3", 1},
       "　２．７５　",
       [](const Document& d) { return d.model.Kaidaka[1][1]; },
       2.75},
      {{"Enobe2", TgaiyouDlg::kTatemono, "PageControl3", 2},
       "１２０",
       [](const Document& d) { return d.model.PlanMenseki[4][2]; },
       120.0},
      {{"Ewrw", TgaiyouDlg::kTatemono, nullptr, 0},
       "９５０",
       [](const Document& d) { return d.settings.UnitLoadTable[2][1]; },
       950.0},
      {{"Eyukamen02", TgaiyouDlg::kHyouji, "PageControl4", 0},
       "３３．５",
       [](const Document& d) { return d.settings.YukamenManual[0][1]; },
       33.5},
      {{"Eyukamenb11", TgaiyouDlg::kHyouji, "PageControl4", 1},
       "－１．２５",
       [](const Document& d) { return d.settings.YukamenRegionManual[1][1][0]; },
       -1.25},
      // An empty field stores 0.
      {{"Etakasa02", TgaiyouDlg::kTatemono, "PageControl3", 0},
       "",
       [](const Document& d) { return d.model.Kaidaka[0][1]; },
       0.0},
  };
  doc->model.Kaidaka[0][1] = 2.8;
  Open();
  for (const auto& c : cases) TypeAt(c.at, QString::fromUtf8(c.typed));
  Ok();
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(Dlg().result(), QDialog::Accepted);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.at.edit);
    EXPECT_EQ(c.stored(*doc), c.want);
  }
  EXPECT_EQ(doc->view.DataModified, 1);
}

// A typo in any number field: OK refuses it naming the field and what was
// typed, brings its pages to the front with the text selected, and stores
// nothing, also of the fields typed before it. Mended, OK takes them all.
TEST_F(GaiyouTypedTest, ATextThatIsNotANumberIsRefusedAndNothingIsStored) {
  const struct {
    Place at;
    const char* typed;
    const char* field;
  } cases[] = {
      {{"Etakasa01", TgaiyouDlg::kTatemono, "PageControl3", 0}, "abc", "現況の１階階高"},
      {{"Etakasa01", TgaiyouDlg::kTatemono, "PageControl3", 0}, "3,1", "現況の１階階高"},
      {{"Etakasa01", TgaiyouDlg::kTatemono, "PageControl3", 0}, "2.9m", "現況の１階階高"},
      {{"Eyuka1", TgaiyouDlg::kTatemono, "PageControl3", 0}, "３９．７４９㎡", "現況の１階床面積"},
      {{"Etakasa22", TgaiyouDlg::kTatemono, "PageControl3", 2}, "2..9", "改修案２の２階階高"},
      {{"Ekenmen1", TgaiyouDlg::kTatemono, "PageControl3", 1}, "1 2", "改修案１の建築面積"},
      {{"Ewgl", TgaiyouDlg::kTatemono, nullptr, 0}, "abc", "各部位の荷重（外周壁・軽い）"},
      {{"Eyukamen23", TgaiyouDlg::kHyouji, "PageControl4", 2}, "x",
       "必要耐力算出用床面積（改修案２ ３階）"},
      {{"Eyukamen111", TgaiyouDlg::kHyouji, "PageControl4", 1}, "1/2",
       "必要耐力算出用床面積（改修案１ １階 領域１）"},
  };
  // A field typed soundly before the typo, stored first at OK.
  const Place sound{"Ekenmen", TgaiyouDlg::kTatemono, "PageControl3", 0};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    ui.messages.clear();
    const std::vector<uint8_t> before = SaveDataFile(*doc);
    Open();
    TypeAt(sound, QStringLiteral("50"));
    TypeAt(c.at, QString::fromUtf8(c.typed));
    Dlg().PageControl2->setCurrentIndex(TgaiyouDlg::kKihon);
    if (c.at.planPages)
      Dlg().Control<QTabWidget>(c.at.planPages)->setCurrentIndex(c.at.plan == 0 ? 1 : 0);
    Ok();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].caption, "入力値確認");
    EXPECT_EQ(ui.messages[0].text, std::string(c.field) + "の入力値「" + c.typed +
                                       "」は数値ではありません。\n\n数値を入力し直して下さい。");
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::Error);
    // Open at the field, as typed.
    EXPECT_TRUE(Dlg().isVisible());
    EXPECT_EQ(Dlg().PageControl2->currentIndex(), c.at.subtab);
    if (c.at.planPages) {
      EXPECT_EQ(Dlg().Control<QTabWidget>(c.at.planPages)->currentIndex(), c.at.plan);
    }
    EXPECT_EQ(Dlg().focusWidget(), E(c.at.edit));
    EXPECT_EQ(E(c.at.edit)->text(), QString::fromUtf8(c.typed));
    EXPECT_EQ(E(c.at.edit)->selectedText(), QString::fromUtf8(c.typed));
    EXPECT_EQ(E(sound.edit)->text(), QStringLiteral("50"));
    // The house as it was: not a byte, not the mark.
    EXPECT_EQ(SaveDataFile(*doc), before);
    EXPECT_EQ(doc->view.DataModified, 0);

    // Mended, OK takes both fields.
    ui.messages.clear();
    TypeInto(E(c.at.edit), QStringLiteral("２．５"));
    Ok();
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_FALSE(Dlg().isVisible());
    EXPECT_EQ(doc->model.PlanMenseki[0][0], 50.0);
    EXPECT_EQ(doc->view.DataModified, 1);
    // The next case starts from this house.
    doc->model.PlanMenseki[0][0] = 0.0;
    doc->view.DataModified = 0;
  }
  EXPECT_EQ(doc->model.Kaidaka[0][0], 2.5);
  EXPECT_EQ(doc->model.PlanMenseki[1][0], 2.5);
  EXPECT_EQ(doc->model.Kaidaka[2][1], 2.5);
  EXPECT_EQ(doc->model.PlanMenseki[0][1], 2.5);
  EXPECT_EQ(doc->settings.UnitLoadTable[4][0], 2.5);
  EXPECT_EQ(doc->settings.YukamenManual[2][2], 2.5);
  EXPECT_EQ(doc->settings.YukamenRegionManual[2][1][0], 2.5);
}

// A typo left in a field the user can no longer reach (the third storey's
// height once the house is made two-storeyed) is not refused by a name the
// user could not mend: it stores nothing, and the height stays as stored.
TEST_F(GaiyouTypedTest, ATypoInAFieldTheUserCannotReachStoresNothing) {
  doc->model.Kaidaka[0][2] = 2.6;
  Open();
  TypeAt({"Etakasa03", TgaiyouDlg::kTatemono, "PageControl3", 0}, QStringLiteral("abc"));
  TypeAt({"Etakasa01", TgaiyouDlg::kTatemono, "PageControl3", 0}, QStringLiteral("２．９"));
  Click("Rkaisu1");  // ２階建
  ASSERT_FALSE(E("Etakasa03")->isEnabled());
  Ok();
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(Dlg().result(), QDialog::Accepted);
  EXPECT_EQ(doc->model.TopStorey[0], 1);
  EXPECT_EQ(doc->model.Kaidaka[0][0], 2.9);
  EXPECT_EQ(doc->model.Kaidaka[0][2], 2.6);
}

// A stored zero that carries a sign (as "-0.000" in a file reads) shows
// as the zero the user would type, in 概要 as in the element edits.
TEST_F(GaiyouTypedTest, NoEditShowsANegativeZero) {
  doc->model.Kaidaka[0][1] = -0.0;
  doc->model.PlanMenseki[0][0] = -0.0001;
  Open();
  EXPECT_EQ(E("Etakasa02")->text(), QStringLiteral(" 0.000"));
  EXPECT_EQ(E("Ekenmen")->text(), QStringLiteral(" 0.000"));
}

// A field shown and left alone is never refused, whatever it shows: a
// stored value no number edit shows as a number stays as stored.
TEST_F(GaiyouTypedTest, AFieldLeftAloneIsNeverRefused) {
  doc->model.Kaidaka[1][0] = std::numeric_limits<double>::infinity();
  Open();
  ASSERT_EQ(E("Etakasa11")->text().trimmed(), QStringLiteral("inf"));
  TypeAt({"Etakasa01", TgaiyouDlg::kTatemono, "PageControl3", 0}, QStringLiteral("3"));
  Ok();
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(doc->model.Kaidaka[0][0], 3.0);
  EXPECT_EQ(doc->model.Kaidaka[1][0], std::numeric_limits<double>::infinity());
}

}  // namespace
}  // namespace vk::test
