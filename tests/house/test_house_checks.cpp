// The house dialog's field checks, its rooms box and the 1e-20 rule of its
// "Negligible" boxes.
#include "tests/house/HouseDialogFixture.h"

#include "shell/NumericCheck.h"
#include "shell/UiHelpers.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QLabel>

namespace dwello {
namespace {

using testing::HouseDialogTest;
using testing::kSorvan;

// One numeric box of the dialog, chosen by a test row.
using BoxOf = std::function<QLineEdit*(frmHouseProp&)>;

// One row of the box table. An empty title means CheckFields must pass with no message, and a null
// prompt means only the message title is compared.
struct BoxCase {
    const char* box;
    BoxOf pick;
    const char* text;
    const char* title;   // empty: the check passes
    const char* prompt;  // checked when set
};

// Lets gtest name a failing row by its box and text instead of dumping the struct's bytes.
void PrintTo(const BoxCase& c, std::ostream* out)
{
    *out << c.box << " '" << c.text << "'";
}

class HouseCheckTable : public HouseDialogTest,
                        public ::testing::WithParamInterface<BoxCase> {};

// Writes one text into one box of an otherwise unchanged dialog, runs CheckFields, and checks
// either a clean pass or exactly one message, the error flag, a highlight and an emptied box.
TEST_P(HouseCheckTable, OneBoxDecidesTheCheck)
{
    const BoxCase& c = GetParam();
    auto form = Open();
    // The dialog must open on this house, so that every box but the chosen one holds a value that
    // passes and the chosen box alone decides the outcome.
    ASSERT_EQ(form->cboHouseName->currentText(), kSorvan);
    QLineEdit* box = c.pick(*form);
    box->setText(QString::fromLatin1(c.text));

    // Reset first so that the pass branch sees only what this CheckFields call set, not a flag
    // left by Open.
    Shell().FieldError = false;
    form->CheckFields();

    const QString title = QString::fromLatin1(c.title);
    // Pass branch: no message, and the box keeps exactly the text that was typed.
    if (title.isEmpty()) {
        EXPECT_FALSE(Shell().FieldError) << c.box << " " << c.text;
        EXPECT_TRUE(messages_.Asked().empty());
        EXPECT_EQ(box->text(), QString::fromLatin1(c.text));
        return;
    }
    EXPECT_TRUE(Shell().FieldError);
    // Asserted rather than expected so that the [0] lookups below are never reached with an empty
    // list.
    ASSERT_EQ(messages_.Asked().size(), 1u) << c.box << " " << c.text;
    EXPECT_EQ(messages_.Asked()[0].title, title) << c.box << " " << c.text;
    if (c.prompt) {
        EXPECT_EQ(messages_.Asked()[0].prompt, QString::fromLatin1(c.prompt));
    }
    EXPECT_TRUE(IsHighlighted(box));
    // Every failure but the empty test clears the box.
    EXPECT_EQ(box->text().isEmpty(), true) << c.box << " " << c.text;
}

// Each picker returns one fixed slot of a box array, or a single shared box, so the rows below can
// name a box without repeating the index.
const BoxOf kArea = [](frmHouseProp& f) { return f.txtArea[1]; };
const BoxOf kHeight = [](frmHouseProp& f) { return f.txtHeight[2]; };
const BoxOf kQLLArea = [](frmHouseProp& f) { return f.txtQLLArea[4]; };
const BoxOf kTheta = [](frmHouseProp& f) { return f.txtTheta[8]; };
const BoxOf kDustArea = [](frmHouseProp& f) { return f.txtDustArea[3]; };
const BoxOf kDustLoad = [](frmHouseProp& f) { return f.txtDustLoad[2]; };
const BoxOf kAirExAC = [](frmHouseProp& f) { return f.txtAirEx[2]; };
const BoxOf kAirExOut = [](frmHouseProp& f) { return f.txtAirEx[5]; };
const BoxOf kMTC = [](frmHouseProp& f) { return f.txtMTC[3]; };
const BoxOf kDens = [](frmHouseProp& f) { return f.txtDens[0]; };
const BoxOf kTemp = [](frmHouseProp& f) { return f.txtRoomTemp; };
const BoxOf kFract = [](frmHouseProp& f) { return f.txtVolFract; };

// Message titles that the rows compare against the title of the one message shown.
constexpr char kZero[] = "Zero Not Permitted";
constexpr char kNegative[] = "Negative Value Detected";
constexpr char kBounds[] = "Outside Reasonable Bounds";
constexpr char kNonNumeric[] = "Non-numeric";
constexpr char kIncomplete[] = "Incomplete Field";
// Full prompts compared character for character, including their \r\n breaks and leading spaces.
constexpr char kFraction[] =
    "The value entered is outside of reasonable bounds.\r\nPlease enter a value between 0 and 1.";
constexpr char kExponent[] = "The absolute value of the exponent\r\n  of the entered value is too "
                             "large.\r\n Please enter a reasonable value.";

// Rows for zero, sign, the volume fraction range, the magnitude limits and stray characters. 3E+38
// and 3E-38 pass while 3.1E+38 and 2.9E-38 fail, and 1E+400, beyond the range of a double, is
// expected to get the same exponent prompt.
INSTANTIATE_TEST_SUITE_P(
    Boxes, HouseCheckTable,
    ::testing::Values(
        // Zero: only the dust loadings and the air exchanges take it.
        BoxCase{"dust loading", kDustLoad, "0", "", nullptr},
        BoxCase{"exchange with the circulator", kAirExAC, "0", "", nullptr},
        BoxCase{"exchange with outdoor air", kAirExOut, "0", "", nullptr},
        BoxCase{"floor area", kArea, "0", kZero, nullptr},
        BoxCase{"ceiling height", kHeight, "0", kZero, nullptr},
        BoxCase{"film area", kQLLArea, "0", kZero, nullptr},
        BoxCase{"film thickness", kTheta, "0", kZero, nullptr},
        BoxCase{"dust area", kDustArea, "0", kZero, nullptr},
        BoxCase{"mass transfer coefficient", kMTC, "0", kZero, nullptr},
        BoxCase{"density", kDens, "0", kZero, nullptr},
        BoxCase{"temperature", kTemp, "0", kZero, nullptr},
        BoxCase{"volume fraction", kFract, "0", kZero, nullptr},
        // Sign.
        BoxCase{"temperature", kTemp, "-5", kNegative, nullptr},
        BoxCase{"dust loading", kDustLoad, "-0.5", kNegative, nullptr},
        BoxCase{"exchange with outdoor air", kAirExOut, "-1", kNegative, nullptr},
        BoxCase{"volume fraction", kFract, "-0.5", kNegative, nullptr},
        // The volume fraction stays below 1.
        BoxCase{"volume fraction", kFract, "0.999", "", nullptr},
        BoxCase{"volume fraction", kFract, "1", kBounds, kFraction},
        BoxCase{"volume fraction", kFract, "2", kBounds, kFraction},
        // Magnitude bounds, both included.
        BoxCase{"floor area", kArea, "3E+38", "", nullptr},
        BoxCase{"floor area", kArea, "3E-38", "", nullptr},
        BoxCase{"floor area", kArea, "3.1E+38", kBounds, kExponent},
        BoxCase{"film thickness", kTheta, "2.9E-38", kBounds, kExponent},
        BoxCase{"density", kDens, "1E+400", kBounds, kExponent},
        // Characters that a number of this dialog may not hold.
        BoxCase{"floor area", kArea, "1,000", kNonNumeric, nullptr},
        BoxCase{"dust area", kDustArea, "(5)", kNonNumeric, nullptr},
        BoxCase{"mass transfer coefficient", kMTC, "$5", kNonNumeric, nullptr},
        BoxCase{"temperature", kTemp, "warm", kNonNumeric, nullptr},
        BoxCase{"temperature", kTemp, "20", "", nullptr}));

// An emptied box gets the single "Incomplete Field" message and a highlight, and the test expects
// changing its text afterwards to remove that highlight without a further check.
TEST_F(HouseDialogTest, AnEmptyBoxIsIncompleteAndKeepsItsEmptyText)
{
    auto form = Open();
    form->txtHeight[0]->clear();
    form->CheckFields();
    ASSERT_EQ(Titles(), QStringList{"Incomplete Field"});
    EXPECT_TRUE(IsHighlighted(form->txtHeight[0]));
    // Typing clears the highlight again.
    form->txtHeight[0]->setText(QStringLiteral("2"));
    EXPECT_FALSE(IsHighlighted(form->txtHeight[0]));
}

// For every caption but the title: same point size as the dialog, text fully inside the label's
// rectangle, and no overlap with any sibling widget.
TEST_F(HouseDialogTest, EveryCaptionShowsWholeInTheDialogsFontClearOfTheOtherControls)
{
    auto form = Open();
    for (QLabel* label : form->findChildren<QLabel*>()) {
        if (label == form->lblTitle)
            continue;
        SCOPED_TRACE(label->text().toStdString());
        EXPECT_EQ(label->font().pointSizeF(), form->font().pointSizeF());
        const QFontMetrics metrics(label->font());
        if (label->wordWrap()) {
            // Fixing the width to the label's and allowing a very tall height measures how many
            // wrapped lines the text needs without the height capping the result.
            const QRect needed = metrics.boundingRect(QRect(0, 0, label->width(), 100000),
                                                      Qt::TextWordWrap, label->text());
            EXPECT_LE(needed.height(), label->height());
        } else {
            EXPECT_LE(metrics.horizontalAdvance(label->text()), label->width());
        }
        // Only direct children of the same parent are compared, because geometry() is in parent
        // coordinates and so only siblings share one frame.
        for (QWidget* other : label->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (other != label) {
                EXPECT_FALSE(label->geometry().intersects(other->geometry()))
                    << "over " << other->metaObject()->className() << " "
                    << other->objectName().toStdString();
            }
        }
    }
}

// Runs the same sequence on the name box and then the rooms box. The cast gives the braced list a
// single QComboBox* element type.
TEST_F(HouseDialogTest, AFailedComboBoxIsHighlightedUntilItsTextChangesButNotItsList)
{
    auto form = Open();
    for (QComboBox* box : {static_cast<QComboBox*>(form->cboHouseName), form->cboNumRooms}) {
        SCOPED_TRACE(box == form->cboNumRooms ? "rooms box" : "name box");
        const QString text = box->currentText();
        box->setEditText(QString());
        form->CheckFields();
        // last() is used because messages from the first loop pass are still recorded during the
        // second.
        ASSERT_EQ(Titles().last(), QStringLiteral("Incomplete Field"));
        EXPECT_TRUE(IsHighlighted(box));
        // The highlight must reach the edit field only; the popup list's base colour stays
        // different from the highlight colour.
        EXPECT_NE(box->view()->palette().color(QPalette::Base), BgrColor(HighlightColour));
        // Typing clears the highlight again.
        QTest::keyClicks(box, text.left(1));
        EXPECT_FALSE(IsHighlighted(box));
        // Restores the text before the next pass. The name is checked first, so a name box left
        // empty would fail the rooms pass on the wrong box.
        box->setEditText(text);
    }
}

// Clearing a highlight never gives a disabled box the look of an enabled
// one: the film boxes that a "Negligible" tick disables, written and cleared
// by their change handling, keep the style's disabled back colour.
TEST_F(HouseDialogTest, ADisabledBoxKeepsItsDisabledLookWhenAHighlightIsCleared)
{
    // Clicking the first "Negligible" film box is expected to disable both film boxes of that
    // slot.
    auto form = Open();
    QTest::mouseClick(form->chkSurface[0], Qt::LeftButton);
    for (QLineEdit* box : {form->txtQLLArea[0], form->txtTheta[0]}) {
        ASSERT_FALSE(box->isEnabled());
        const QPalette normal = QApplication::palette(box);
        // Guards the test: if the style drew disabled and active bases alike, the comparisons
        // below would prove nothing.
        ASSERT_NE(normal.color(QPalette::Disabled, QPalette::Base), normal.color(QPalette::Active, QPalette::Base));
        EXPECT_EQ(box->palette().color(QPalette::Disabled, QPalette::Base),
                  normal.color(QPalette::Disabled, QPalette::Base));
        // A highlight set and cleared leaves it so.
        SetHighlight(box);
        EXPECT_EQ(box->palette().color(QPalette::Disabled, QPalette::Base),
                  normal.color(QPalette::Disabled, QPalette::Base));
        ClearHighlight(box);
        EXPECT_EQ(box->palette().color(QPalette::Disabled, QPalette::Base),
                  normal.color(QPalette::Disabled, QPalette::Base));
        EXPECT_FALSE(IsHighlighted(box));
    }
}

// Zero thickness is refused and the box emptied. By the 1e-20 rule an empty text ticks the
// matching chkSurface box, yet without a click the boxes stay enabled.
TEST_F(HouseDialogTest, AFilmThicknessOfZeroIsRefusedAndTicksItsBox)
{
    auto form = Open();
    form->txtTheta[1]->setText(QStringLiteral("0"));
    form->CheckFields();
    EXPECT_EQ(Titles(), QStringList{"Zero Not Permitted"});
    EXPECT_TRUE(form->txtTheta[1]->text().isEmpty());
    EXPECT_EQ(form->chkSurface[1]->Value(), 1);
    // Ticked by the emptied text, not by a click: the boxes stay usable.
    EXPECT_TRUE(form->txtTheta[1]->isEnabled());
}

// cleared says whether a failing check is expected to empty the name box rather than leave the
// typed text.
struct NameCase {
    const char* name;
    const char* title;  // empty: passes
    bool cleared;
};

void PrintTo(const NameCase& c, std::ostream* out)
{
    *out << "name '" << c.name << "'";
}

class HouseNameTable : public HouseDialogTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(HouseNameTable, TheNameIsCheckedFirst)
{
    const NameCase& c = GetParam();
    auto form = Open();
    // Selects a tab beforehand so the test can show that a failing name does not switch tabs.
    form->SSTab1->setCurrentIndex(2);
    form->cboHouseName->setEditText(QString::fromLatin1(c.name));
    form->CheckFields();
    // An empty title string marks a row that must pass.
    if (!*c.title) {
        EXPECT_FALSE(Shell().FieldError);
        EXPECT_TRUE(messages_.Asked().empty());
        return;
    }
    EXPECT_TRUE(Shell().FieldError);
    EXPECT_EQ(Titles(), QStringList{QString::fromLatin1(c.title)});
    EXPECT_EQ(form->cboHouseName->currentText(), c.cleared ? QString() : QString::fromLatin1(c.name));
    EXPECT_TRUE(IsHighlighted(form->cboHouseName));
    // A failing name leaves the selected tab as it was.
    EXPECT_EQ(form->SSTab1->currentIndex(), 2);
}

// A truly empty name and a blank-only name are both incomplete, but only the blank one is emptied.
// A name with a leading space or with punctuation other than a slash passes, while any slash gives
// "Invalid Entry" and clears the name.
INSTANTIATE_TEST_SUITE_P(Names, HouseNameTable,
                         ::testing::Values(NameCase{"", "Incomplete Field", false},
                                           NameCase{"   ", "Incomplete Field", true},
                                           NameCase{" a", "", false},
                                           NameCase{"a/b", "Invalid Entry", true},
                                           NameCase{"/", "Invalid Entry", true},
                                           NameCase{"My house, no. 2!", "", false}));

// Puts three bad boxes in three places and expects only the first in check order to be reported.
TEST_F(HouseDialogTest, TheCheckVisitsTheRoomsInOrderAndStopsAtTheFirstBadBox)
{
    auto form = Open();
    // Makes the dialog the active window, so that focus given by the check shows in
    // QApplication::focusWidget.
    QApplication::setActiveWindow(form.get());
    form->txtAirEx[3]->setText(QStringLiteral("x"));      // room 2, outdoor exchange
    form->txtQLLArea[6]->setText(QStringLiteral("-1"));   // room 3, soft film area
    form->txtVolFract->setText(QStringLiteral("5"));      // shared

    form->CheckFields();

    EXPECT_EQ(Titles(), QStringList{"Non-numeric"});
    // Tab 1 holds room 2, the room of the failing box.
    EXPECT_EQ(form->SSTab1->currentIndex(), 1);
    EXPECT_EQ(QApplication::focusWidget(), form->txtAirEx[3]);
    // Boxes after the failing one are not looked at.
    EXPECT_EQ(form->txtQLLArea[6]->text(), QStringLiteral("-1"));
    EXPECT_FALSE(IsHighlighted(form->txtQLLArea[6]));
}

// With two rooms, boxes the pass is expected to skip may hold anything. A clean pass ends on the
// shared tab, whose index is RoomSlots.
TEST_F(HouseDialogTest, ACompletePassLeavesTheSharedTabAndIgnoresRoomsNotInUse)
{
    auto form = Open();
    form->cboNumRooms->setEditText(QStringLiteral("2"));
    form->txtArea[2]->setText(QStringLiteral("not checked"));
    form->txtTheta[8]->clear();
    form->CheckFields();
    EXPECT_FALSE(Shell().FieldError);
    EXPECT_TRUE(messages_.Asked().empty());
    EXPECT_EQ(form->SSTab1->currentIndex(), RoomSlots);
}

// Unlike CheckFields, which rejects a blank-only name as incomplete, CheckFieldsEmpty sets
// HouseNameEmpty only for a truly empty text.
TEST_F(HouseDialogTest, CheckFieldsEmptyLooksAtTheNameAlone)
{
    auto form = Open();
    form->cboHouseName->setEditText(QString());
    form->CheckFieldsEmpty();
    EXPECT_TRUE(form->HouseNameEmpty);
    form->cboHouseName->setEditText(QStringLiteral("   "));
    form->CheckFieldsEmpty();
    EXPECT_FALSE(form->HouseNameEmpty);
}

// ---- The rooms box ----

struct RoomsCase {
    // Text typed into the rooms box, and whether the "Room Limit" message is expected.
    const char* text;
    bool limitMessage;
    int roomCount;       // RoomCount afterwards
    const char* shown;   // the box's text afterwards
};

void PrintTo(const RoomsCase& c, std::ostream* out)
{
    *out << "rooms '" << c.text << "'";
}

class RoomsBoxTable : public HouseDialogTest, public ::testing::WithParamInterface<RoomsCase> {};

// Starts from two rooms, so rows that must leave the count alone show it still at 2.
TEST_P(RoomsBoxTable, TheCountFollowsTheBox)
{
    const RoomsCase& c = GetParam();
    auto form = Open();
    form->cboNumRooms->setEditText(QStringLiteral("2"));
    ASSERT_EQ(State().RoomCount, 2);

    form->cboNumRooms->setEditText(QString::fromLatin1(c.text));

    EXPECT_EQ(!messages_.Asked().empty(), c.limitMessage) << c.text;
    if (c.limitMessage) {
        EXPECT_EQ(Titles(), QStringList{"Room Limit"});
        EXPECT_EQ(messages_.Asked()[0].prompt, QStringLiteral("A maximum of only three rooms is permitted."));
    }
    EXPECT_EQ(State().RoomCount, c.roomCount) << c.text;
    EXPECT_EQ(form->cboNumRooms->currentText(), QString::fromLatin1(c.shown));
    // Room tabs 1 to RoomSlots-1 are visible only while their index is below the count. For
    // example, a count of 3 shows tabs 1 and 2, and a count of 1 hides them all.
    for (int r = 1; r < RoomSlots; ++r)
        EXPECT_EQ(form->SSTab1->isTabVisible(r), r < c.roomCount) << c.text << " tab " << r;
    // The first tab and the shared tab at RoomSlots stay visible for every count.
    EXPECT_TRUE(form->SSTab1->isTabVisible(0));
    EXPECT_TRUE(form->SSTab1->isTabVisible(RoomSlots));
}

// Whole counts from 1 to 3 are taken as typed. 4, 0, 2.5 and -1 give the limit message and fall
// back to 3.
INSTANTIATE_TEST_SUITE_P(
    Counts, RoomsBoxTable,
    ::testing::Values(RoomsCase{"1", false, 1, "1"}, RoomsCase{"3", false, 3, "3"},
                      RoomsCase{"4", true, 3, "3"}, RoomsCase{"0", true, 3, "3"},
                      RoomsCase{"2.5", true, 3, "3"}, RoomsCase{"-1", true, 3, "3"},
                      // While the user empties the box or types something
                      // that is no number yet, nothing happens.
                      RoomsCase{"", false, 2, ""}, RoomsCase{"-", false, 2, "-"},
                      RoomsCase{"two", false, 2, "two"}));

// Leaving the rooms box without a count only fails when OK is pressed: first "Incomplete Field"
// for empty text, then "Non-numeric" for a word, and the dialog stays open both times.
TEST_F(HouseDialogTest, OkRefusesARoomsBoxLeftWithoutACount)
{
    auto form = Open();
    form->cboNumRooms->setEditText(QString());
    form->cmdHP_OK->click();
    EXPECT_EQ(Titles(), QStringList{"Incomplete Field"});
    EXPECT_TRUE(form->isVisible());

    // Sets the answer the message stub gives before the second click.
    messages_.Answer(MsgResult::OK);
    form->cboNumRooms->setEditText(QStringLiteral("two"));
    form->cmdHP_OK->click();
    EXPECT_EQ(Titles().last(), QStringLiteral("Non-numeric"));
    EXPECT_TRUE(form->isVisible());
}

// ---- The 1e-20 rule ----

struct RuleCase {
    // ticked is the Value() expected from the matching "Negligible" box after the text is typed.
    const char* text;
    int ticked;
};

void PrintTo(const RuleCase& c, std::ostream* out)
{
    *out << "text '" << c.text << "'";
}

class NegligibleRuleTable : public HouseDialogTest, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(NegligibleRuleTable, ThicknessAndDustLoadingTickTheirBoxes)
{
    const RuleCase& c = GetParam();
    auto form = Open();
    const QString text = QString::fromLatin1(c.text);

    // Writing 0.5 first leaves the box unticked, so the tick seen next comes only from the row's
    // text. For the "0.5" row the second write does not change the text.
    form->txtTheta[4]->setText(QStringLiteral("0.5"));
    form->txtTheta[4]->setText(text);
    EXPECT_EQ(form->chkSurface[4]->Value(), c.ticked) << "thickness " << c.text;
    form->txtDustLoad[3]->setText(QStringLiteral("0.5"));
    form->txtDustLoad[3]->setText(text);
    EXPECT_EQ(form->chkDust[3]->Value(), c.ticked) << "dust loading " << c.text;

    // Typing replaces no text and leaves the boxes usable.
    EXPECT_EQ(form->txtTheta[4]->text(), text);
    // The film area keeps the value the dialog opened with; the rule ticks the box but writes into
    // no other box.
    EXPECT_EQ(form->txtQLLArea[4]->text(), QStringLiteral("46"));
    EXPECT_TRUE(form->txtTheta[4]->isEnabled());
    EXPECT_TRUE(form->txtDustArea[3]->isEnabled());
}

// Values below 1E-20 tick the box, while 1E-20 itself and larger values leave it unticked. Zero,
// empty text and non-numeric text tick it too.
INSTANTIATE_TEST_SUITE_P(Texts, NegligibleRuleTable,
                         ::testing::Values(RuleCase{"1E-21", 1}, RuleCase{"9.99E-21", 1},
                                           RuleCase{"1E-20", 0}, RuleCase{"1.00E-22", 1},
                                           RuleCase{"0", 1}, RuleCase{"", 1}, RuleCase{"abc", 1},
                                           RuleCase{"2E-05", 0}, RuleCase{"0.5", 0}));

}  // namespace
}  // namespace dwello
