// Names in the chemical and the house dialog. The name box, worked with the
// keyboard and the mouse as a person does: a typed name stays as typed and
// loads nothing, however it is left; only a pick from the list loads a
// record. A long name in the confirmation dialogs: cut short to its place,
// whole in its tool tip and in what the dialog writes; a long number there
// is drawn legibly on its caption's baseline, shortened where it must be to
// a form that cannot be misread.
#include "chemical/frmChemProp.h"
#include "chemical/frmConfirmChem.h"
#include "chemical/frmdbClarify.h"
#include "house/frmConfirmHouse.h"
#include "house/frmHouseProp.h"
#include "shell/ElidedLabel.h"
#include "shell/FittedLabel.h"
#include "shell/AppState.h"
#include "shell/DialogBits.h"
#include "shell/MessageBox.h"
#include "shell/NameBox.h"
#include "tests/chemical/DbTestSupport.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>

namespace dwello {
namespace {

// One dialog over the shipped database, with the boxes the cases work.
struct DialogUnderTest {
    std::unique_ptr<QDialog> dialog;
    NameBox* name = nullptr;
    QLineEdit* value = nullptr;  // holds a typed value that no record has
    QLineEdit* other = nullptr;  // another box, to click into
    QString prefixOfStored;      // the beginning of a stored name
    QString storedInOtherCase;   // a stored name in other letter case
};

enum class Kind { Chemical, House };

DialogUnderTest OpenDialog(Kind kind)
{
    DialogUnderTest d;
    if (kind == Kind::Chemical) {
        auto dialog = std::make_unique<frmChemProp>();
        d.name = dialog->cboChemName;
        d.value = dialog->txtMolMass;
        d.other = dialog->txtMolVol;
        d.prefixOfStored = QStringLiteral("Naph");                 // Naphthalene
        d.storedInOtherCase = QStringLiteral("chloroform");        // Chloroform
        d.dialog = std::move(dialog);
    } else {
        auto dialog = std::make_unique<frmHouseProp>();
        d.name = dialog->cboHouseName;
        d.value = dialog->txtArea[0];
        d.other = dialog->txtHeight[0];
        d.prefixOfStored = QStringLiteral("Sorv");                 // Sorvan - ...
        d.storedInOtherCase = QStringLiteral("halvik environment"); // Halvik Environment
        d.dialog = std::move(dialog);
    }
    d.dialog->show();
    QApplication::setActiveWindow(d.dialog.get());
    EXPECT_TRUE(QTest::qWaitForWindowActive(d.dialog.get()));
    return d;
}

enum class Typed { PrefixOfStored, StoredInOtherCase };
enum class Leave { Tab, ClickElsewhere, EnterOnOk };

class NameBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        State() = SimState{};
        State().DatabasePath = db_.path().toStdString();
        State().ChemDataTemp_K = 298.15;
        Shell() = ShellState{};
        InitErrMsgs();
        // No case opens another dialog.
        SetModalRunner([](QDialog* dialog) {
            ADD_FAILURE() << "unexpected dialog " << dialog->windowTitle().toStdString();
            return int(QDialog::Rejected);
        });
    }
    void TearDown() override { SetModalRunner({}); }

    testing::TempDatabase db_{true};
};

TEST_F(NameBoxTest, ATypedNameStaysAsTypedAndLoadsNothingHoweverTheBoxIsLeft)
{
    const struct {
        const char* label;
        Typed typed;
        Leave leave;
    } cases[] = {
        {"prefix, Tab", Typed::PrefixOfStored, Leave::Tab},
        {"prefix, click elsewhere", Typed::PrefixOfStored, Leave::ClickElsewhere},
        {"prefix, Enter on OK", Typed::PrefixOfStored, Leave::EnterOnOk},
        {"other case, Tab", Typed::StoredInOtherCase, Leave::Tab},
        {"other case, click elsewhere", Typed::StoredInOtherCase, Leave::ClickElsewhere},
        {"other case, Enter on OK", Typed::StoredInOtherCase, Leave::EnterOnOk},
    };
    for (Kind kind : {Kind::Chemical, Kind::House}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(kind == Kind::Chemical ? "chemical: " : "house: ") + c.label);
            DialogUnderTest d = OpenDialog(kind);
            d.value->setText(QStringLiteral("42"));
            d.name->setFocus();
            d.name->setEditText(QString());
            const QString typed =
                c.typed == Typed::PrefixOfStored ? d.prefixOfStored : d.storedInOtherCase;
            QTest::keyClicks(d.name, typed);
            EXPECT_EQ(d.name->currentText(), typed) << "while typing";

            // OK asks whether to go on without saving; Cancel keeps the dialog.
            ScriptedMessages messages{MsgResult::Cancel};
            switch (c.leave) {
            case Leave::Tab:
                QTest::keyClick(d.name, Qt::Key_Tab);
                EXPECT_FALSE(d.name->hasFocus());
                break;
            case Leave::ClickElsewhere:
                QTest::mouseClick(d.other, Qt::LeftButton);
                EXPECT_TRUE(d.other->hasFocus());
                break;
            case Leave::EnterOnOk:
                QTest::keyClick(d.name, Qt::Key_Return);
                break;
            }

            EXPECT_EQ(d.name->currentText(), typed);
            EXPECT_EQ(d.value->text(), QStringLiteral("42"));
            if (c.leave == Leave::EnterOnOk) {
                // The entry is not a stored record's: OK asks before it goes
                // on, and after Cancel nothing has reached the simulation.
                ASSERT_EQ(messages.Asked().size(), 1u);
                const bool newHouse = kind == Kind::House && c.typed == Typed::PrefixOfStored;
                EXPECT_EQ(messages.Asked()[0].title,
                          newHouse ? Shell().NotInDatabaseTitle : Shell().UnsavedInfoTitle);
                EXPECT_TRUE(d.dialog->isVisible());
                EXPECT_TRUE(State().SimChemName.empty());
                EXPECT_TRUE(State().SimHouseName.empty());
            } else {
                EXPECT_TRUE(messages.Asked().empty());
            }
        }
    }
}

TEST_F(NameBoxTest, APickFromTheListLoadsThePickedRecord)
{
    for (Kind kind : {Kind::Chemical, Kind::House}) {
        SCOPED_TRACE(kind == Kind::Chemical ? "chemical" : "house");
        DialogUnderTest d = OpenDialog(kind);
        d.value->setText(QStringLiteral("42"));
        // The first name of the list, clicked in the drop-down: not the
        // record shown at the load (the first in table order).
        const QString first = d.name->itemText(0);
        ASSERT_NE(d.name->currentText(), first);
        d.name->showPopup();
        QAbstractItemView* list = d.name->view();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
        const QRect item = list->visualRect(list->model()->index(0, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
        EXPECT_EQ(d.name->currentText(), first);
        EXPECT_NE(d.value->text(), QStringLiteral("42"));
    }
}

TEST_F(NameBoxTest, TheConfirmationDialogsCutALongNameShortAndShowItWholeAsToolTip)
{
    QString longName;
    while (longName.size() < 300)
        longName += QStringLiteral("Name%1 ").arg(longName.size());
    longName.truncate(300);
    for (Kind kind : {Kind::Chemical, Kind::House}) {
        for (const QString& name : {longName, QStringLiteral("Short name")}) {
            SCOPED_TRACE((kind == Kind::Chemical ? "chemical, " : "house, ") + name.left(10).toStdString());
            DialogUnderTest d = OpenDialog(kind);
            d.name->setEditText(name);
            std::unique_ptr<QDialog> confirm;
            QLabel* shown = nullptr;
            if (kind == Kind::Chemical) {
                State().DbOperation = DatabaseOperation::ChemAddition;
                auto dialog = std::make_unique<frmConfirmChem>(*static_cast<frmChemProp*>(d.dialog.get()), QString());
                shown = dialog->lblChemName;
                confirm = std::move(dialog);
            } else {
                State().DbOperation = DatabaseOperation::HouseAddition;
                auto dialog = std::make_unique<frmConfirmHouse>(*static_cast<frmHouseProp*>(d.dialog.get()));
                shown = dialog->lblHouseName;
                confirm = std::move(dialog);
            }
            confirm->show();
            auto* label = qobject_cast<ElidedLabel*>(shown);
            ASSERT_NE(label, nullptr);
            // The whole name stays the label's text: the record operations
            // write it from there.
            EXPECT_EQ(label->text(), name);
            // Shown in the dialog's font, within the label's place.
            EXPECT_EQ(label->font().pointSizeF(), label->parentWidget()->font().pointSizeF());
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->ShownText()),
                      label->contentsRect().width());
            QHelpEvent tip(QEvent::ToolTip, QPoint(2, 2), label->mapToGlobal(QPoint(2, 2)));
            QApplication::sendEvent(label, &tip);
            if (name == longName) {
                EXPECT_TRUE(label->ShownText().endsWith(QChar(0x2026)));
                EXPECT_TRUE(name.startsWith(label->ShownText().chopped(1)));
                EXPECT_EQ(label->toolTip(), name);
            } else {
                EXPECT_EQ(label->ShownText(), name);
                EXPECT_TRUE(label->toolTip().isEmpty());
            }
        }
    }
}

// ---- Numbers in the confirmation dialogs, as drawn ----

// A widget as it paints itself on the window's background.
QImage Drawn(QWidget* widget)
{
    QImage image(widget->size(), QImage::Format_RGB32);
    image.fill(widget->palette().color(QPalette::Window));
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// The box around the pixels of `image` within `area` that hold ink: those
// far from the background at the area's top left corner.
QRect InkBox(const QImage& image, const QRect& area)
{
    const int background = qGray(image.pixel(area.topLeft()));
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (std::abs(qGray(image.pixel(x, y)) - background) > 96)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

// What a caption's text stands on: the bottom of its ink, for a text
// without descenders drawn as the caption draws its own, in its parent's
// coordinates.
int CaptionBaseline(const QLabel* caption)
{
    QLabel digits(QStringLiteral("1234567890"));
    digits.setFont(caption->font());
    digits.setAlignment(caption->alignment());
    digits.setWordWrap(caption->wordWrap());
    digits.resize(caption->size());
    const QImage image = Drawn(&digits);
    return caption->y() + InkBox(image, image.rect()).bottom();
}

// The caption beside a value label: the nearest label to its left on the
// same line.
const QLabel* CaptionOf(const QLabel* value)
{
    const QLabel* caption = nullptr;
    for (const QLabel* label : value->parentWidget()->findChildren<const QLabel*>(Qt::FindDirectChildrenOnly))
        if (!qobject_cast<const FittedLabel*>(label) && label->y() == value->y() && label->x() < value->x()
            && (!caption || label->x() > caption->x()))
            caption = label;
    return caption;
}

// The box around the ink of `text` drawn in `font` at `pointSize`.
QRect InkOfText(const QString& text, QFont font, double pointSize)
{
    font.setPointSizeF(pointSize);
    QLabel label(text);
    label.setFont(font);
    label.adjustSize();
    const QImage image = Drawn(&label);
    return InkBox(image, image.rect());
}

// The confirmation dialogs ask the user to verify every value: a number too
// long for its place is drawn in a smaller font, never below 7 pt, and where
// even that is too wide, shortened to a form that cannot be misread, with
// the whole number in its tool tip. Whatever its form, it is drawn on its
// caption's baseline and within its frame, its sign too, and its text stays
// whole (the dialog writes it from there).
TEST_F(NameBoxTest, TheConfirmationDialogsDrawEveryLongNumberLegiblyAndUnmistakably)
{
    struct Number {
        QString text;
        QString shownStart;  // what the drawing begins with
        QString shownEnd;    // and ends with
    };
    const std::vector<Number> numbers{
        {QStringLiteral("-1.23456789012345E-300"), QStringLiteral("-1.2"), QStringLiteral("E-300")},
        {QStringLiteral("-2.2250738585072014E-308"), QStringLiteral("-2.2"), QStringLiteral("E-308")},
        {QStringLiteral("-123456789.01234567"), QStringLiteral("-1"), QString()},
        {QStringLiteral("1.0000000000000002"), QStringLiteral("1.0"), QString()},
        {QStringLiteral("12345678901234567"), QStringLiteral("1"), QString()},
        {QStringLiteral("-0.5"), QStringLiteral("-0.5"), QStringLiteral("-0.5")},
        {QStringLiteral("7.5"), QStringLiteral("7.5"), QStringLiteral("7.5")},
    };
    for (Kind kind : {Kind::Chemical, Kind::House}) {
        SCOPED_TRACE(kind == Kind::Chemical ? "chemical" : "house");
        DialogUnderTest d = OpenDialog(kind);
        int next = 0;
        for (QLineEdit* box : d.dialog->findChildren<QLineEdit*>())
            if (!qobject_cast<QComboBox*>(box->parentWidget()))  // not the name or rooms box
                box->setText(numbers[next++ % numbers.size()].text);
        std::unique_ptr<QDialog> confirm;
        if (kind == Kind::Chemical) {
            State().DbOperation = DatabaseOperation::ChemAddition;
            confirm = std::make_unique<frmConfirmChem>(*static_cast<frmChemProp*>(d.dialog.get()), QString());
        } else {
            State().DbOperation = DatabaseOperation::HouseAddition;
            confirm = std::make_unique<frmConfirmHouse>(*static_cast<frmHouseProp*>(d.dialog.get()));
        }
        confirm->show();
        std::set<QString> seen;
        int shortened = 0;
        for (FittedLabel* label : confirm->findChildren<FittedLabel*>()) {
            const QString text = label->text();
            const auto number = std::find_if(numbers.begin(), numbers.end(),
                                             [&text](const Number& n) { return n.text == text; });
            if (number == numbers.end())
                continue;  // a value the operation does not show
            SCOPED_TRACE(text.toStdString() + " at " + std::to_string(label->x()) + ","
                         + std::to_string(label->y()));
            seen.insert(text);

            // As drawn: the ink stands within the label, and within its
            // frame two pixels clear of it at each end, so that a leading
            // minus sign is never taken for the frame's edge.
            const QImage image = Drawn(label);
            const QRect inside = label->frameWidth() > 0 ? label->contentsRect().adjusted(2, 0, -2, 0)
                                                         : label->rect();
            const QRect ink = InkBox(image, label->rect().adjusted(label->frameWidth(), label->frameWidth(),
                                                                     -label->frameWidth(), -label->frameWidth()));
            ASSERT_FALSE(ink.isEmpty());
            EXPECT_TRUE(inside.contains(ink)) << "ink " << ink.left() << ".." << ink.right() << " in "
                                              << inside.left() << ".." << inside.right();
            // Legible: drawn no smaller than the same characters in 7 pt.
            const QRect at7 = InkOfText(label->ShownText(), label->font(), 7.0);
            EXPECT_GE(ink.width(), at7.width() - 1);
            EXPECT_GE(ink.height(), at7.height());
            // On the baseline of the caption beside it.
            const QLabel* caption = CaptionOf(label);
            ASSERT_NE(caption, nullptr);
            EXPECT_EQ(label->y() + ink.bottom(), CaptionBaseline(caption)) << caption->text().toStdString();

            // The form drawn, and the tool tip.
            const FittedLabel::Fit fit = label->FitOfText();
            EXPECT_EQ(text, number->text);  // what the dialog writes
            EXPECT_GE(fit.font.pointSizeF(), FittedLabel::MinimumPointSize);
            EXPECT_TRUE(fit.shown.startsWith(number->shownStart)) << fit.shown.toStdString();
            EXPECT_TRUE(fit.shown.endsWith(number->shownEnd)) << fit.shown.toStdString();
            QHelpEvent tip(QEvent::ToolTip, QPoint(2, 2), label->mapToGlobal(QPoint(2, 2)));
            QApplication::sendEvent(label, &tip);
            if (fit.shortened) {
                ++shortened;
                EXPECT_TRUE(fit.shown.contains(QChar(0x2026)) || fit.shown.contains(u'E')) << fit.shown.toStdString();
                EXPECT_EQ(label->toolTip(), text);
            } else {
                EXPECT_EQ(fit.shown, text);
                // Drawn whole: as wide as the whole text in its font.
                EXPECT_NEAR(ink.width(), QFontMetricsF(fit.font).boundingRect(text).width(), 2.0);
                EXPECT_EQ(label->toolTip().isEmpty(), !label->TextFitted());
            }
            if (text == QLatin1String("7.5") || text == QLatin1String("-0.5")) {
                EXPECT_FALSE(label->TextFitted());
                EXPECT_TRUE(label->toolTip().isEmpty());
            }
        }
        EXPECT_EQ(seen.size(), numbers.size());
        EXPECT_GT(shortened, 0);
    }
}

// The forms a number too long for its place is shortened to: each the
// longest of its kind that fits the width given.
TEST(ShortenedNumbers, KeepTheSignTheLeadingDigitsAndTheExponent)
{
    const QFontMetricsF metrics(QApplication::font());
    const struct {
        const char* text;
        const char* fitsIn;    // the width given is that of this text
        const char* expected;  // the form drawn
    } cases[] = {
        {"-2.2250738585072014E-308", "-2.2250\u2026E-308", "-2.2250\u2026E-308"},
        {"-1.23456789012345E-300", "-1.2\u2026E-300", "-1.2\u2026E-300"},
        {"123456789.01234567", "123456789.01\u2026", "123456789.01\u2026"},
        {"1.23456789D+05", "1.23\u2026D+05", "1.23\u2026D+05"},
        // Cut within the decimals, never before the first significant one;
        {"0.000012345678901", "0.0000123\u2026", "0.0000123\u2026"},
        {"0.000012345678901", "0.00001\u2026", "0.00001\u2026"},
        // where that does not fit, in scientific notation.
        {"0.000012345678901", "1.2\u2026E-05", "1.2\u2026E-05"},
        // Digits before the point are never left out.
        {"-123456789.01234567", "-1.23\u2026E+08", "-1.23\u2026E+08"},
        {"12345678901234567", "1.2345\u2026E+16", "1.2345\u2026E+16"},
        {"10000000000000000000000", "1E+22", "1E+22"},
        {"7.5", "7.5", "7.5"},
        {"abcdefghijklmnop", "abcdef\u2026", "abcdef\u2026"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const double width = metrics.horizontalAdvance(QString::fromUtf8(c.fitsIn));
        EXPECT_EQ(ShortenedToFit(QString::fromUtf8(c.text), metrics, width), QString::fromUtf8(c.expected));
    }
}

// The clarification dialog cuts a long name short like the confirmation
// dialogs, but keeps the end of its sentence, and shows the whole name as
// tool tip.
TEST_F(NameBoxTest, TheClarificationDialogCutsALongNameShortAndKeepsItsSentence)
{
    const QString longName = QStringLiteral("A chemical with a name much too long to stand whole in its line");
    for (const QString& name : {longName, QStringLiteral("Short name")}) {
        SCOPED_TRACE(name.toStdString());
        State().DbOperation = DatabaseOperation::HouseClarification;
        ClarifySide side;
        side.name = name;
        frmdbClarify clarify(side);
        clarify.show();
        auto* label = qobject_cast<ElidedLabel*>(clarify.lblOptSave);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), name + QStringLiteral(" in the database."));
        EXPECT_TRUE(label->ShownText().endsWith(QStringLiteral(" in the database.")));
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->ShownText()), label->contentsRect().width());
        QHelpEvent tip(QEvent::ToolTip, QPoint(2, 2), label->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(label, &tip);
        if (name == longName) {
            EXPECT_TRUE(label->ShownText().contains(QChar(0x2026)));
            EXPECT_TRUE(name.startsWith(label->ShownText().section(QChar(0x2026), 0, 0)));
            EXPECT_EQ(label->toolTip(), name);
        } else {
            EXPECT_EQ(label->ShownText(), label->text());
            EXPECT_TRUE(label->toolTip().isEmpty());
        }
    }
}

// The drop-down list is as wide as its longest name; a name too long for the
// box is whole in the box's tool tip.
TEST_F(NameBoxTest, TheListShowsEveryNameWholeAndALongNameIsWholeInTheToolTip)
{
    for (Kind kind : {Kind::Chemical, Kind::House}) {
        SCOPED_TRACE(kind == Kind::Chemical ? "chemical" : "house");
        DialogUnderTest d = OpenDialog(kind);
        d.name->AddName(QStringLiteral("A stored name much longer than the name box is wide, and then some"));
        d.name->showPopup();
        QAbstractItemView* list = d.name->view();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
        const QFontMetrics metrics = list->fontMetrics();
        for (int i = 0; i < d.name->count(); ++i) {
            const QRect item = list->visualRect(list->model()->index(i, 0));
            EXPECT_GE(list->viewport()->width(), metrics.horizontalAdvance(d.name->itemText(i)) + item.left())
                << d.name->itemText(i).toStdString();
        }
        d.name->hidePopup();

        const QString tooLong = QStringLiteral("A name typed much longer than the name box is wide, and then some");
        d.name->setEditText(tooLong);
        EXPECT_GT(d.name->lineEdit()->fontMetrics().horizontalAdvance(tooLong), d.name->lineEdit()->width());
        EXPECT_EQ(d.name->toolTip(), tooLong);
        d.name->setEditText(QStringLiteral("Cabin"));
        EXPECT_TRUE(d.name->toolTip().isEmpty());
    }
}

// A long name that comes from the list or a load shows from its first
// letter: out of the box's focus with the caret at its start, in it whole
// selected from its start, so that typing replaces it.
TEST_F(NameBoxTest, ALongNameFromTheListShowsItsStart)
{
    const QString longName = QStringLiteral("A stored name much longer than the name box is wide, and then some");
    for (Kind kind : {Kind::Chemical, Kind::House}) {
        SCOPED_TRACE(kind == Kind::Chemical ? "chemical" : "house");
        DialogUnderTest d = OpenDialog(kind);
        QLineEdit* edit = d.name->lineEdit();
        d.name->AddName(longName);
        ASSERT_GT(edit->fontMetrics().horizontalAdvance(longName), edit->width());

        d.other->setFocus();
        d.name->ShowName(longName);
        EXPECT_EQ(edit->cursorPosition(), 0);
        EXPECT_FALSE(edit->hasSelectedText());

        d.name->ShowName(QString());
        d.name->setCurrentIndex(d.name->findText(longName));
        EXPECT_EQ(edit->cursorPosition(), 0);

        d.name->setFocus();
        d.name->ShowName(QString());
        d.name->setCurrentIndex(d.name->findText(longName));
        EXPECT_EQ(edit->cursorPosition(), 0);
        EXPECT_EQ(edit->selectedText(), longName);
        QTest::keyClicks(edit, QStringLiteral("Cabin"));
        EXPECT_EQ(d.name->currentText(), QStringLiteral("Cabin"));
    }
}

// A pick from the list by the keyboard or the mouse keeps the text shown
// before it, which a pick that cannot be loaded puts back.
TEST_F(NameBoxTest, APickKeepsTheTextShownBeforeItToPutBack)
{
    NameBox box;
    box.SetNames(QList<TableEntry>{{1, QStringLiteral("Beta")}, {2, QStringLiteral("alpha")}, {3, QStringLiteral("Gamma")}});
    EXPECT_EQ(box.itemText(0), QStringLiteral("alpha"));
    box.show();
    QApplication::setActiveWindow(&box);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    int picks = 0;
    QObject::connect(&box, &QComboBox::activated, [&picks] { ++picks; });

    box.setEditText(QStringLiteral("typed"));
    QTest::keyClick(&box, Qt::Key_Down);
    EXPECT_EQ(picks, 1);
    EXPECT_NE(box.currentText(), QStringLiteral("typed"));
    EXPECT_EQ(box.TextBeforePick(), QStringLiteral("typed"));
    box.PutBackTextBeforePick();
    EXPECT_EQ(box.currentText(), QStringLiteral("typed"));
    EXPECT_EQ(picks, 1);

    box.setEditText(QStringLiteral("Beta"));
    box.showPopup();
    QAbstractItemView* list = box.view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
    const QRect item = list->visualRect(list->model()->index(2, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
    EXPECT_EQ(picks, 2);
    EXPECT_EQ(box.currentText(), QStringLiteral("Gamma"));
    box.PutBackTextBeforePick();
    EXPECT_EQ(box.currentText(), QStringLiteral("Beta"));

    // Replacing the list keeps the text shown.
    box.setEditText(QStringLiteral("kept"));
    box.SetNames(QList<TableEntry>{{4, QStringLiteral("Delta")}});
    EXPECT_EQ(box.currentText(), QStringLiteral("kept"));
    EXPECT_EQ(box.count(), 1);
}

// Each entry of the list stands for the record it was read from, also
// beside another entry of the same name: the list stands on the entry the
// name was shown from, a pick tells which record its entry was, and neither
// a new list nor a pick taken back moves to the other entry of the name.
TEST_F(NameBoxTest, EachEntryStandsForItsOwnRecord)
{
    NameBox box;
    box.SetNames(QList<TableEntry>{{4, QStringLiteral("Twin")}, {2, QStringLiteral("cabin")},
                                   {9, QStringLiteral("Twin")}});
    ASSERT_EQ(box.count(), 3);
    EXPECT_EQ(box.itemText(1), QStringLiteral("Twin"));
    EXPECT_EQ(box.itemText(2), QStringLiteral("Twin"));
    box.show();
    QApplication::setActiveWindow(&box);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));

    box.ShowName(QStringLiteral("Twin"), 9);
    EXPECT_EQ(box.currentIndex(), 2);
    EXPECT_EQ(box.ShownRow(), std::optional<RowId>(9));
    box.ShowName(QStringLiteral("Twin"));
    EXPECT_EQ(box.ShownRow(), std::optional<RowId>(4));
    // A name typed over it, even in the same letters, is no entry.
    box.setEditText(QStringLiteral("twin"));
    EXPECT_EQ(box.ShownRow(), std::nullopt);

    // The arrow key picks the next entry of the same name.
    box.ShowName(QStringLiteral("Twin"), 4);
    QTest::keyClick(&box, Qt::Key_Down);
    EXPECT_EQ(box.ShownRow(), std::optional<RowId>(9));
    box.PutBackTextBeforePick();
    EXPECT_EQ(box.ShownRow(), std::optional<RowId>(4));

    // A list read anew stands on the same entry, wherever it sorts now.
    box.ShowName(QStringLiteral("Twin"), 9);
    box.SetNames(QList<TableEntry>{{9, QStringLiteral("Twin")}, {4, QStringLiteral("Twin")},
                                   {1, QStringLiteral("Attic")}});
    EXPECT_EQ(box.currentIndex(), 1);
    EXPECT_EQ(box.ShownRow(), std::optional<RowId>(9));
    // A name put in by hand stands for no known record.
    box.AddName(QStringLiteral("Barn"));
    box.ShowName(QStringLiteral("Barn"));
    EXPECT_EQ(box.ShownRow(), std::nullopt);
    box.AddName(QStringLiteral("Barn"), 12);
    box.ShowName(QStringLiteral("Barn"), 12);
    EXPECT_EQ(box.ShownRow(), std::optional<RowId>(12));
}

}  // namespace
}  // namespace dwello
