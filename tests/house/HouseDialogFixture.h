// The house dialog over a temporary database with the shipped houses: a
// fresh simulation state and message table for every test, message boxes
// answered from a script, and the modal dialogs that the house dialog opens
// (confirmation, clarification) worked by the test's own steps.
#pragma once

#include "shell/DialogBits.h"
#include "shell/DatabaseFlow.h"
#include "chemical/frmdbClarify.h"
#include "house/StoredHouse.h"
#include "house/frmConfirmHouse.h"
#include "house/frmHouseProp.h"
#include "shell/AppState.h"
#include "shell/MessageBox.h"
#include "shell/NorvCheckBox.h"
#include "tests/chemical/DbTestSupport.h"
#include "shell/HelpTopics.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <deque>
#include <functional>
#include <memory>

// Readable QStrings in the tests' failure messages.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace dwello::testing {

inline constexpr char kSorvan[] = "Sorvan - standard environment";

// A three-room house whose every field has its own value: room r's fields
// are 100 * (r + 1) plus the field's number (plus `shift`), read in the
// order of the record; the shared fields are small distinct values.
inline HouseRecord DistinctHouse(const QString& name, int rooms, double shift = 0)
{
    HouseRecord h;
    h.HouseName = name;
    h.NumRooms = rooms;
    h.Bathroom = BathroomYes;
    for (int r = 0; r < RoomSlots; ++r)
        for (int f = 0; f < RoomField::Count; ++f)
            RoomValue(h.Rooms[r], f) = 100.0 * (r + 1) + f + 1 + shift;
    for (int f = 0; f < SharedField::Count; ++f)
        SharedValue(h, f) = (f + 1) * 1.5 + shift;
    h.VolFractDust = 2e-11;
    return h;
}

// A fresh simulation state and message table over the database file `path`.
inline void PrepareDialogState(const QString& path)
{
    State() = SimState{};
    SimState& s = State();
    s.DatabasePath = path.toStdString();
    s.ChemDataTemp_K = 298.15;
    s.TakeOriginals = false;
    s.DbOperation = DatabaseOperation::NoOperation;
    s.SuperscriptTwo = "\u00B2";
    s.SuperscriptThree = "\u00B3";
    s.DegreeSign = "\u00B0";
    Shell() = ShellState{};
    InitErrMsgs();
}

// Works each dialog that the code under test shows modally with the next of
// `steps`; a dialog beyond them fails the running test.
using DialogStep = std::function<int(QDialog*)>;
inline void WorkDialogsBy(std::deque<DialogStep>& steps)
{
    SetModalRunner([&steps](QDialog* dialog) {
        if (steps.empty()) {
            ADD_FAILURE() << "an unexpected dialog was shown: " << dialog->windowTitle().toStdString();
            return int(QDialog::Rejected);
        }
        auto step = std::move(steps.front());
        steps.pop_front();
        return step(dialog);
    });
}

// The clarification dialog, worked: CHANGE (empty new name) or RENAME to
// `newName`, then OK.
inline int WorkClarification(QDialog* dialog, const QString& newName = QString())
{
    auto* clarify = qobject_cast<frmdbClarify*>(dialog);
    if (!clarify) {
        ADD_FAILURE() << "expected the clarification dialog";
        return int(QDialog::Rejected);
    }
    clarify->optSave[newName.isEmpty() ? 0 : 1]->setChecked(true);
    clarify->txtNewNm->setText(newName);
    clarify->cmdOK->click();
    return clarify->result();
}

// The clarification dialog worked as WorkClarification does, when the write
// of its confirmation is not to happen: the dialog stays open with the
// choice and the new name as the user left them and the operation back to
// the clarification; then the user cancels it.
inline int WorkClarificationKeptOpen(QDialog* dialog, const QString& newName = QString())
{
    auto* clarify = qobject_cast<frmdbClarify*>(dialog);
    if (!clarify) {
        ADD_FAILURE() << "expected the clarification dialog";
        return int(QDialog::Rejected);
    }
    const int clarification = State().DbOperation;
    WorkClarification(dialog, newName);
    EXPECT_EQ(clarify->result(), 0) << "the clarification closed";
    EXPECT_TRUE(clarify->optSave[newName.isEmpty() ? 0 : 1]->isChecked());
    EXPECT_EQ(clarify->txtNewNm->text(), newName);
    EXPECT_EQ(State().DbOperation, clarification);
    clarify->cmdCancel->click();
    return clarify->result();
}

class HouseDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        PrepareDialogState(db_.path());
        WorkDialogsBy(steps_);
    }

    void TearDown() override
    {
        EXPECT_TRUE(steps_.empty()) << "a scripted dialog was never shown";
        SetModalRunner({});
        SetHelpOpener({});
    }

    // The dialog, loaded (with the first stored house) and shown.
    std::unique_ptr<frmHouseProp> Open()
    {
        auto form = std::make_unique<frmHouseProp>();
        form->show();
        return form;
    }

    // Stores a house beside the shipped ones.
    RowId Store(const HouseRecord& record) { return AddOk(HouseTable(db_.path()), record); }

    // Picks a name from the name list as the user would.
    static void Pick(frmHouseProp& form, const QString& name)
    {
        const int index = form.cboHouseName->findText(name);
        ASSERT_GE(index, 0) << name.toStdString();
        form.cboHouseName->Pick(index);
    }

    // ---- Scripted modal dialogs ----
    // The confirmation dialog: `check` looks at it, then OK or Cancel.
    void ExpectConfirmation(bool ok, std::function<void(frmConfirmHouse&)> check = {})
    {
        steps_.push_back([ok, check](QDialog* dialog) {
            auto* confirm = dynamic_cast<frmConfirmHouse*>(dialog);
            if (!confirm) {
                ADD_FAILURE() << "expected the house confirmation dialog";
                return int(QDialog::Rejected);
            }
            if (check)
                check(*confirm);
            (ok ? confirm->cmdOK : confirm->cmdCancel)->click();
            return confirm->result();
        });
    }
    // The clarification dialog: CHANGE (empty new name) or RENAME to `newName`.
    void ExpectClarification(const QString& newName)
    {
        steps_.push_back([newName](QDialog* dialog) { return WorkClarification(dialog, newName); });
    }
    // The same when the write is not to happen: the dialog stays open, and
    // is cancelled.
    void ExpectClarificationKeptOpen(const QString& newName)
    {
        steps_.push_back([newName](QDialog* dialog) { return WorkClarificationKeptOpen(dialog, newName); });
    }

    // The titles of the message boxes asked so far.
    QStringList Titles() const
    {
        QStringList titles;
        for (const AskedMessage& asked : messages_.Asked())
            titles << asked.title;
        return titles;
    }

    TempDatabase db_{true};
    ScriptedMessages messages_;
    std::deque<std::function<int(QDialog*)>> steps_;
};

}  // namespace dwello::testing
