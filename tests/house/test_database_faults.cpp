// The chemical and the house dialog when the database file cannot be read or
// written at the moment of an action: another program holding its lock, the
// file made read-only or removed, a shipped house, a name stored meanwhile,
// a record holding a value that is no number. A read that fails is told and
// never taken as an answer; a write that did not happen keeps every control
// as the user left it; no name is ever stored twice.
#include "chemical/CancelChemProp.h"
#include "chemical/frmChemProp.h"
#include "chemical/frmConfirmChem.h"
#include "house/CancelHouseProp.h"
#include "shell/NumericCheck.h"
#include "tests/house/HouseDialogFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>

#include <map>

namespace dwello::testing {
namespace {

// ---- Every control of a dialog, as the user sees it ----

// Texts, choices, ticks, enabled and visible states of the dialog's
// controls, by control. The name list may be left out (a write that did not
// happen reads it again). The selected tab is no entry: the field checks of
// Save move it.
using ControlStates = std::map<const QWidget*, QString>;

ControlStates Controls(const QWidget* dialog, bool withNameList = true)
{
    ControlStates shown;
    for (const QWidget* w : dialog->findChildren<QWidget*>()) {
        QString state;
        if (const auto* combo = qobject_cast<const QComboBox*>(w)) {
            state = QStringLiteral("box \"%1\"").arg(combo->currentText());
            if (withNameList || !qobject_cast<const NameBox*>(w))
                for (int i = 0; i < combo->count(); ++i)
                    state += QStringLiteral(" | ") + combo->itemText(i);
        } else if (const auto* edit = qobject_cast<const QLineEdit*>(w)) {
            if (qobject_cast<const QComboBox*>(edit->parentWidget()))
                continue;  // the text of a combo box, taken above
            state = QStringLiteral("text \"%1\"").arg(edit->text());
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
            state = QStringLiteral("button %1 %2").arg(button->text()).arg(button->isChecked());
        } else if (const auto* tick = qobject_cast<const NorvCheckBox*>(w)) {
            state = QStringLiteral("tick %1").arg(tick->Value());
        } else if (const auto* tabs = qobject_cast<const QTabWidget*>(w)) {
            state = QStringLiteral("tabs");
            for (int i = 0; i < tabs->count(); ++i)
                state += QStringLiteral(" %1").arg(tabs->isTabVisible(i));
        } else if (const auto* label = qobject_cast<const QLabel*>(w)) {
            state = QStringLiteral("label \"%1\"").arg(label->text());
        } else if (const auto* frame = qobject_cast<const QGroupBox*>(w)) {
            state = QStringLiteral("frame %1").arg(frame->title());
        } else {
            continue;
        }
        shown[w] = QStringLiteral("%1 %2 enabled %3 shown %4")
                       .arg(QLatin1String(w->metaObject()->className()), state)
                       .arg(w->isEnabled())
                       .arg(!w->isHidden());
    }
    return shown;
}

// The controls whose state differs, in words; empty when none does.
std::string Changed(const ControlStates& before, const ControlStates& after)
{
    std::string said;
    for (const auto& [control, state] : before) {
        const auto now = after.find(control);
        const QString nowState = now == after.end() ? QStringLiteral("(gone)") : now->second;
        if (nowState != state)
            said += "\n  was " + state.toStdString() + "\n  now " + nowState.toStdString();
    }
    return said;
}

// ---- The two dialogs ----

struct DialogSide {
    const char* name;
    QString table;
    QString nameField;
    QString numberField;  // the field of valueBox
    QString stored;       // a stored record the cases work on
    QString other;        // another stored record
    std::function<std::unique_ptr<QDialog>()> open;
    std::function<NameBox*(QDialog&)> nameBox;
    std::function<QLineEdit*(QDialog&)> valueBox;
    std::function<void(QDialog&)> ok, save, remove, clear;
    // The cancel snapshot taken, as at an opening of a completed step; Cancel.
    std::function<void(QDialog&)> keep, cancel;
    // The simulation's name for this side, set by an accepted OK.
    std::function<std::string()> assignedName;
    // Entries that a reload from the table would replace: options, ticks
    // (with their disabled boxes), the bathroom, the room count.
    std::function<void(QDialog&)> enrich;
    // The title of "this name is stored already".
    std::function<QString()> existsTitle;
    std::function<QLabel*(QDialog&)> titleBand;
    // Builds the confirmation of a deletion of the name shown, as Delete
    // does; true when its load failed and it is not to show.
    std::function<bool(QDialog&)> deletionLoadFails;
};

frmChemProp& Chem(QDialog& d) { return static_cast<frmChemProp&>(d); }
frmHouseProp& House(QDialog& d) { return static_cast<frmHouseProp&>(d); }

const DialogSide kChemical{
    "chemical", QStringLiteral("Chemical Properties"), QStringLiteral("ChemName"),
    QStringLiteral("MolarMass"), QStringLiteral("Chloroform"), QStringLiteral("Naphthalene"),
    [] { return std::unique_ptr<QDialog>(new frmChemProp); },
    [](QDialog& d) { return Chem(d).cboChemName; },
    [](QDialog& d) { return Chem(d).txtMolMass; },
    [](QDialog& d) { Chem(d).cmdCPOK->click(); },
    [](QDialog& d) { Chem(d).cmdSave->click(); },
    [](QDialog& d) { Chem(d).cmdDBDel->click(); },
    [](QDialog& d) { Chem(d).cmdNewChem->click(); },
    [](QDialog& d) { CancelChemProp(Chem(d)); },
    [](QDialog& d) { Chem(d).cdmCPCanc->click(); },
    [] { return State().SimChemName; },
    [](QDialog& d) {
        frmChemProp& c = Chem(d);
        c.SelectPart(1);
        c.txtKow->setText(QStringLiteral("3.5"));
        c.SelectKaw(2);
        c.txtKaw[2]->setText(QStringLiteral("12"));
        c.txtKaw[3]->setText(QStringLiteral("3"));
        c.txtKaw[4]->setText(QStringLiteral("40"));
        c.txtHL[2]->setText(QStringLiteral("77"));
        QTest::mouseClick(c.chkHL[2], Qt::LeftButton);  // negligible
    },
    [] { return Shell().CannotSaveChemTitle; },
    [](QDialog& d) { return Chem(d).lblTitle; },
    [](QDialog& d) {
        State().DbOperation = DatabaseOperation::ChemDeletion;
        return frmConfirmChem(Chem(d), QString()).LoadFailed();
    },
};

const DialogSide kHouse{
    "house", QStringLiteral("House Properties"), QStringLiteral("HouseName"),
    QStringLiteral("R1_Area"), QStringLiteral("Cabin"), QStringLiteral("Cottage"),
    [] { return std::unique_ptr<QDialog>(new frmHouseProp); },
    [](QDialog& d) { return House(d).cboHouseName; },
    [](QDialog& d) { return House(d).txtArea[0]; },
    [](QDialog& d) { House(d).cmdHP_OK->click(); },
    [](QDialog& d) { House(d).cmdSave->click(); },
    [](QDialog& d) { House(d).cmdDBDel->click(); },
    [](QDialog& d) { House(d).cmdNewHouseP->click(); },
    [](QDialog& d) { CancelHouseProp(House(d)); },
    [](QDialog& d) { House(d).cmdHP_Canc->click(); },
    [] { return State().SimHouseName; },
    [](QDialog& d) {
        frmHouseProp& h = House(d);
        h.optBath[0]->setChecked(true);  // the stored houses have a bathroom
        h.cboNumRooms->setEditText(QStringLiteral("3"));
        for (int f = 0; f < RoomField::Count; ++f)
            h.RoomBox(2, f)->setText(QString::number(300 + f));
        h.SSTab1->setCurrentIndex(2);
        QTest::mouseClick(h.chkDust[5], Qt::LeftButton);     // room 3, hard dust
        h.SSTab1->setCurrentIndex(1);
        QTest::mouseClick(h.chkSurface[3], Qt::LeftButton);  // room 2, soft film
    },
    [] { return Shell().CannotSaveHouseTitle; },
    [](QDialog& d) { return House(d).lblTitle; },
    [](QDialog& d) {
        State().DbOperation = DatabaseOperation::HouseDeletion;
        return frmConfirmHouse(House(d)).LoadFailed();
    },
};

// ---- The fixture: a fresh database and dialog for every case ----

class DatabaseFaults : public ::testing::TestWithParam<const DialogSide*> {
public:
    void SetUp() override
    {
        PrepareDialogState(db->path());
        HouseTable houses(db->path());
        AddOk(houses, DistinctHouse(kHouse.stored, 2));
        AddOk(houses, DistinctHouse(kHouse.other, 1, 0.5));
        WorkDialogsBy(steps);
    }

    void TearDown() override
    {
        EXPECT_TRUE(steps.empty()) << "a dialog the case expected was never shown";
        SetModalRunner({});
        dialog.reset();
    }

    // One case of a table: a fresh database (changed by `sql`) and dialog.
    void StartCase(const QString& sql = QString())
    {
        TearDown();
        db = std::make_unique<TempDatabase>(true);
        SetUp();
        if (!sql.isEmpty())
            db->Sql(sql);
        Open();
    }

    void Open()
    {
        dialog = side.open();
        dialog->show();
        QApplication::setActiveWindow(dialog.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    }

    NameBox* NameBoxOf() const { return side.nameBox(*dialog); }
    QLineEdit* ValueBox() const { return side.valueBox(*dialog); }

    void Pick(const QString& name)
    {
        const int index = NameBoxOf()->findText(name);
        ASSERT_GE(index, 0) << name.toStdString();
        NameBoxOf()->Pick(index);
    }
    // Picks the entry `nth` (from 0) of those that show `name` exactly.
    void PickEntry(const QString& name, int nth)
    {
        for (int i = 0; i < NameBoxOf()->count(); ++i) {
            if (NameBoxOf()->itemText(i) == name && nth-- == 0) {
                NameBoxOf()->Pick(i);
                return;
            }
        }
        ADD_FAILURE() << "no such entry of " << name.toStdString();
    }

    // ---- The dialogs an action opens, worked in turn ----
    using Step = std::function<int(QDialog*)>;
    static int Clarify(QDialog* d) { return WorkClarification(d); }
    static int Confirm(QDialog* d)
    {
        if (auto* chem = qobject_cast<frmConfirmChem*>(d)) {
            chem->cmdDB_OK->click();
            return chem->result();
        }
        if (auto* house = qobject_cast<frmConfirmHouse*>(d)) {
            house->cmdOK->click();
            return house->result();
        }
        ADD_FAILURE() << "expected a confirmation dialog";
        return int(QDialog::Rejected);
    }
    // `first` runs when the dialog shows, before `step` works it.
    static Step After(std::function<void()> first, Step step)
    {
        return [first, step](QDialog* d) {
            first();
            return step(d);
        };
    }

    // ---- The database file ----
    QString Dump() const
    {
        return db->Sql(QStringLiteral("SELECT rowid, * FROM \"Chemical Properties\"; "
                                      "SELECT rowid, * FROM \"House Properties\";"));
    }
    // Names stored more than once, in any letter case.
    QString Twice() const
    {
        return db->Sql(QStringLiteral("SELECT lower(\"%1\") FROM \"%2\" GROUP BY lower(\"%1\") "
                                      "HAVING count(*) > 1;")
                           .arg(side.nameField, side.table));
    }
    int Stored(const QString& name) const
    {
        return db->Sql(QStringLiteral("SELECT count(*) FROM \"%1\" WHERE lower(\"%2\") = lower('%3');")
                           .arg(side.table, side.nameField, name))
            .toInt();
    }
    double StoredNumber(const QString& name) const
    {
        return db->Sql(QStringLiteral("SELECT \"%1\" FROM \"%2\" WHERE \"%3\" = '%4';")
                           .arg(side.numberField, side.table, side.nameField, name))
            .toDouble();
    }
    QString TitleBand() const
    {
        return QString::number(BackColour(side.titleBand(*dialog)), 16);
    }
    void TakeLock() { lock.emplace(db->path()); }
    QString Locked() const
    {
        return QStringLiteral("Another program is using the database file \"%1\"")
            .arg(QDir::toNativeSeparators(db->path()));
    }

    const DialogSide& side = *GetParam();
    std::unique_ptr<TempDatabase> db = std::make_unique<TempDatabase>(true);
    std::unique_ptr<QDialog> dialog;
    std::deque<Step> steps;
    std::optional<HeldLock> lock;
    // The file as another program left it (ChangedElsewhere).
    QString changedElsewhere;
};

INSTANTIATE_TEST_SUITE_P(Dialogs, DatabaseFaults, ::testing::Values(&kChemical, &kHouse),
                         [](const ::testing::TestParamInfo<const DialogSide*>& info) {
                             return std::string(info.param->name);
                         });

// ---- Another program holds the lock ----

// One action of the user, first while another program holds the database
// file's lock and then once the lock is gone.
struct LockedAction {
    const char* name;
    // Brings the entry to where the action starts, before the lock.
    std::function<void(DatabaseFaults&)> prepare;
    // The action: the dialogs it opens while the lock is held (the lock may
    // be taken only once one of them shows) and once it is gone.
    std::function<void(DatabaseFaults&, bool locked)> act;
    // Whether the lock is taken by the action's own steps.
    bool lockedInStep;
    // The title of the message under the lock (empty: "Database Error").
    std::function<QString(DatabaseFaults&)> title;
    // Once the lock is gone, what shows that the action worked.
    std::function<void(DatabaseFaults&)> worked;
};

class LockedDatabase : public DatabaseFaults {};

INSTANTIATE_TEST_SUITE_P(Dialogs, LockedDatabase, ::testing::Values(&kChemical, &kHouse),
                         [](const ::testing::TestParamInfo<const DialogSide*>& info) {
                             return std::string(info.param->name);
                         });

void NoEntryChange(DatabaseFaults&) {}

void PickStored(DatabaseFaults& t)
{
    t.Pick(t.side.stored);
}

void PickStoredAndChange(DatabaseFaults& t)
{
    t.Pick(t.side.stored);
    t.ValueBox()->setText(QStringLiteral("777"));
}

void TypeNewName(DatabaseFaults& t)
{
    t.NameBoxOf()->setEditText(QStringLiteral("Brand new"));
}

// The confirmation dialog's OK; under the lock, the lock is taken first when
// `lockInStep`, and without it no dialog is to show unless so.
void Confirmed(DatabaseFaults& t, bool locked, bool lockInStep)
{
    if (locked && lockInStep)
        t.steps.push_back(DatabaseFaults::After([&t] { t.TakeLock(); }, &DatabaseFaults::Confirm));
    else if (!locked)
        t.steps.push_back(&DatabaseFaults::Confirm);
}

void ClarifiedAsChange(DatabaseFaults& t, bool locked, bool lockInStep)
{
    if (!locked)
        t.steps.push_back([](QDialog* d) { return DatabaseFaults::Clarify(d); });
    else if (lockInStep)  // the write does not happen: the clarification stays
        t.steps.push_back([](QDialog* d) { return WorkClarificationKeptOpen(d); });
    Confirmed(t, locked, lockInStep);
}

void StoredChangedTo777(DatabaseFaults& t)
{
    EXPECT_EQ(t.StoredNumber(t.side.stored), 777);
}

void BrandNewStoredOnce(DatabaseFaults& t)
{
    EXPECT_EQ(t.Stored(QStringLiteral("Brand new")), 1);
}

const LockedAction kLockedActions[] = {
    {"a pick from the list", NoEntryChange, [](DatabaseFaults& t, bool) { t.Pick(t.side.other); },
     false, {},
     [](DatabaseFaults& t) {
         EXPECT_EQ(t.NameBoxOf()->currentText(), t.side.other);
         EXPECT_EQ(Val(t.ValueBox()->text()), t.StoredNumber(t.side.other));
     }},
    {"OK", PickStored, [](DatabaseFaults& t, bool) { t.side.ok(*t.dialog); }, false, {},
     [](DatabaseFaults& t) {
         EXPECT_FALSE(t.dialog->isVisible());
         EXPECT_EQ(t.side.assignedName(), t.side.stored.toStdString());
     }},
    {"Save of a changed record", PickStoredAndChange,
     [](DatabaseFaults& t, bool locked) {
         ClarifiedAsChange(t, locked, false);
         t.side.save(*t.dialog);
     },
     false, {}, StoredChangedTo777},
    {"Save of a new name", TypeNewName,
     [](DatabaseFaults& t, bool locked) {
         Confirmed(t, locked, false);
         t.side.save(*t.dialog);
     },
     false, {}, BrandNewStoredOnce},
    {"Delete", PickStored,
     [](DatabaseFaults& t, bool locked) {
         Confirmed(t, locked, false);
         t.side.remove(*t.dialog);
     },
     false, {}, [](DatabaseFaults& t) { EXPECT_EQ(t.Stored(t.side.stored), 0); }},
    {"CHANGE", PickStoredAndChange,
     [](DatabaseFaults& t, bool locked) {
         ClarifiedAsChange(t, locked, true);
         t.side.save(*t.dialog);
     },
     true, [](DatabaseFaults&) { return QStringLiteral("Database Change"); }, StoredChangedTo777},
    {"New", PickStored, [](DatabaseFaults& t, bool) { t.side.clear(*t.dialog); }, false, {},
     [](DatabaseFaults& t) {
         EXPECT_TRUE(t.NameBoxOf()->currentText().isEmpty());
         EXPECT_TRUE(t.ValueBox()->text().isEmpty());
     }},
    {"RENAME", PickStoredAndChange,
     [](DatabaseFaults& t, bool locked) {
         auto rename = [](QDialog* d) { return WorkClarification(d, QStringLiteral("Renamed one")); };
         if (locked) {
             // The new name cannot be looked up: told, nothing opens and the
             // dialog stays; the user then cancels it.
             t.steps.push_back([&t, rename](QDialog* d) {
                 t.TakeLock();
                 rename(d);
                 auto* clarify = qobject_cast<frmdbClarify*>(d);
                 EXPECT_EQ(clarify->result(), 0);
                 clarify->cmdCancel->click();
                 return clarify->result();
             });
         } else {
             t.steps.push_back(rename);
             t.steps.push_back(&DatabaseFaults::Confirm);
         }
         t.side.save(*t.dialog);
     },
     true, {}, [](DatabaseFaults& t) { EXPECT_EQ(t.Stored(QStringLiteral("Renamed one")), 1); }},
    {"Add", TypeNewName,
     [](DatabaseFaults& t, bool locked) {
         Confirmed(t, locked, true);
         t.side.save(*t.dialog);
     },
     true, [](DatabaseFaults&) { return QStringLiteral("Database Addition"); }, BrandNewStoredOnce},
};

TEST_P(LockedDatabase, EachActionReportsTheLockWritesNothingAndKeepsTheEntryThenWorksOnceItIsGone)
{
    const LockWaitFor shortWait(200);
    for (const LockedAction& action : kLockedActions) {
        SCOPED_TRACE(action.name);
        StartCase();
        action.prepare(*this);
        const ControlStates before = Controls(dialog.get());
        const QString stored = Dump();

        {
            ScriptedMessages messages;
            if (!action.lockedInStep)
                TakeLock();
            action.act(*this, true);
            lock.reset();
            ASSERT_EQ(messages.Asked().size(), 1u);
            const AskedMessage& asked = messages.Asked().front();
            EXPECT_EQ(asked.title, action.title ? action.title(*this) : QString::fromLatin1(DatabaseFaultTitle));
            EXPECT_TRUE(asked.prompt.contains(Locked())) << asked.prompt.toStdString();
            EXPECT_TRUE(asked.prompt.contains(QStringLiteral("try again when it is free")));
            EXPECT_TRUE(steps.empty());
            EXPECT_TRUE(dialog->isVisible());
            EXPECT_TRUE(side.assignedName().empty());
            EXPECT_EQ(Changed(before, Controls(dialog.get())), "");
            EXPECT_EQ(TitleBand(), QString::number(TitleBandColour, 16));
            EXPECT_EQ(Dump(), stored);
        }
        {
            ScriptedMessages messages;
            action.act(*this, false);
            EXPECT_TRUE(messages.Asked().empty()) << messages.Asked().front().prompt.toStdString();
            action.worked(*this);
        }
        EXPECT_EQ(Twice(), QString());
    }
}

// A lock held for a moment, as by a second copy of the program saving, is
// waited out under the hourglass.
TEST_P(LockedDatabase, ABriefLockIsWaitedOut)
{
    const LockWaitFor wait(5000);
    Open();
    const HeldLock brief(db->path(), 0.5);
    ScriptedMessages messages;
    Pick(side.other);
    EXPECT_TRUE(messages.Asked().empty());
    EXPECT_EQ(NameBoxOf()->currentText(), side.other);
    EXPECT_EQ(Val(ValueBox()->text()), StoredNumber(side.other));
}

// A lock at the first opening: told, and the dialog opens with an empty list.
// The list is no answer: the next opening reads it again, and loads the
// first record as a first opening does (Cancel then brings that back); a
// name and values the user has entered meanwhile stay. While the lock holds,
// each opening says so again.
TEST_P(LockedDatabase, AListThatCouldNotBeReadAtTheFirstOpeningIsReadAtTheNext)
{
    const LockWaitFor shortWait(200);
    const QString first = db->Sql(
        QStringLiteral("SELECT \"%1\" FROM \"%2\" ORDER BY rowid LIMIT 1;").arg(side.nameField, side.table));
    const QString stored = Dump();
    auto reopen = [this] {
        dialog->hide();
        dialog->show();
    };
    for (const bool ownEntry : {false, true}) {
        SCOPED_TRACE(ownEntry ? "an entry of the user's own" : "nothing entered");
        dialog.reset();
        ScriptedMessages messages;
        TakeLock();
        Open();
        ASSERT_EQ(messages.Asked().size(), 1u);
        EXPECT_TRUE(messages.Asked().back().prompt.contains(Locked())) << messages.Asked().back().prompt.toStdString();
        EXPECT_EQ(NameBoxOf()->count(), 0);
        EXPECT_TRUE(NameBoxOf()->currentText().isEmpty());
        EXPECT_TRUE(ValueBox()->text().isEmpty());

        // Still locked at the next opening: said again, nothing read.
        reopen();
        ASSERT_EQ(messages.Asked().size(), 2u);
        EXPECT_TRUE(messages.Asked().back().prompt.contains(Locked()));
        EXPECT_EQ(NameBoxOf()->count(), 0);

        if (ownEntry) {
            NameBoxOf()->setEditText(QStringLiteral("Brand new"));
            ValueBox()->setText(QStringLiteral("777"));
        }
        lock.reset();
        reopen();
        EXPECT_EQ(messages.Asked().size(), 2u);
        EXPECT_GE(NameBoxOf()->findText(side.stored, Qt::MatchExactly | Qt::MatchCaseSensitive), 0);
        EXPECT_GE(NameBoxOf()->findText(side.other, Qt::MatchExactly | Qt::MatchCaseSensitive), 0);
        if (ownEntry) {
            EXPECT_EQ(NameBoxOf()->currentText(), QStringLiteral("Brand new"));
            EXPECT_EQ(ValueBox()->text(), QStringLiteral("777"));
        } else {
            EXPECT_EQ(NameBoxOf()->currentText(), first);
            EXPECT_EQ(Val(ValueBox()->text()), StoredNumber(first));
            // Cancel brings back the record the opening loaded.
            ValueBox()->setText(QStringLiteral("5"));
            dialog->reject();
            dialog->show();
            EXPECT_EQ(NameBoxOf()->currentText(), first);
            EXPECT_EQ(Val(ValueBox()->text()), StoredNumber(first));
        }
        EXPECT_EQ(messages.Asked().size(), 2u);
        EXPECT_EQ(Dump(), stored);
    }
}

// The deletion confirmation reads the table when it opens and when the user
// confirms, and not when it becomes the active window again: Help opened
// from it and closed while another program holds the lock reads nothing,
// says nothing and leaves the stored values shown.
TEST_P(LockedDatabase, HelpFromTheDeletionConfirmationReadsNothing)
{
    const LockWaitFor shortWait(200);
    StartCase();
    Pick(side.stored);
    ScriptedMessages messages;
    int helpShown = 0;
    steps.push_back([this, &messages, &helpShown](QDialog* confirm) {
        confirm->show();
        QApplication::setActiveWindow(confirm);
        EXPECT_TRUE(QTest::qWaitForWindowActive(confirm));
        const ControlStates shown = Controls(confirm);
        const QString stored = Dump();
        TakeLock();
        SetHelpOpener([confirm, &helpShown](HelpViewerKind, QWidget*, QLabel* title) {
            // The viewer takes the activation, and gives it back when it closes.
            QDialog viewer;
            viewer.show();
            QApplication::setActiveWindow(&viewer);
            EXPECT_TRUE(QTest::qWaitForWindowActive(&viewer));
            viewer.hide();
            QApplication::setActiveWindow(confirm);
            EXPECT_TRUE(QTest::qWaitForWindowActive(confirm));
            SetBackColour(title, TitleBandColour);
            ++helpShown;
        });
        for (QPushButton* button : confirm->findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("&Help"))
                button->click();
        SetHelpOpener({});
        EXPECT_TRUE(messages.Asked().empty()) << messages.Asked().front().prompt.toStdString();
        EXPECT_EQ(Changed(shown, Controls(confirm)), "");
        lock.reset();
        EXPECT_EQ(Dump(), stored);
        confirm->reject();
        return confirm->result();
    });
    side.remove(*dialog);
    EXPECT_EQ(helpShown, 1);
    EXPECT_TRUE(messages.Asked().empty());
    EXPECT_EQ(Stored(side.stored), 1);
}

// A name stored meanwhile in other letter case, by another program, between
// Save and Add: the addition checks in its own write and stores nothing.
TEST_P(LockedDatabase, AnAdditionNeverStoresANameTwice)
{
    Open();
    side.enrich(*dialog);
    NameBoxOf()->setEditText(QStringLiteral("Brand new"));
    const ControlStates before = Controls(dialog.get(), false);
    steps.push_back(After(
        [this] {
            db->Sql(QStringLiteral("INSERT INTO \"%1\" (\"%2\") VALUES ('BRAND NEW');").arg(side.table, side.nameField));
        },
        &Confirm));
    ScriptedMessages messages;
    side.save(*dialog);
    ASSERT_EQ(messages.Asked().size(), 1u);
    EXPECT_EQ(messages.Asked().front().title, side.existsTitle());
    EXPECT_EQ(Stored(QStringLiteral("Brand new")), 1);
    EXPECT_EQ(Twice(), QString());
    // Every entry as the user left it; the name list read again.
    EXPECT_EQ(Changed(before, Controls(dialog.get(), false)), "");
    EXPECT_GE(NameBoxOf()->findText(QStringLiteral("BRAND NEW"), Qt::MatchExactly | Qt::MatchCaseSensitive), 0);
}

// ---- Writes that fail or are refused ----

struct FailedWrite {
    const char* name;
    bool houseOnly;
    // Brings the entry to where the write starts.
    std::function<void(DatabaseFaults&)> prepare;
    // What goes wrong, before the action starts (empty: none).
    std::function<void(DatabaseFaults&)> before;
    // The action with the dialogs it opens; `fault` runs when the
    // confirmation dialog shows, before its OK.
    std::function<void(DatabaseFaults&, std::function<void()> fault)> act;
    std::function<void(DatabaseFaults&)> fault;
    const char* said;          // words of the message
    // What becomes of the file: it stays as it was (or as another program
    // left it), it is gone, or it is left empty.
    enum class File { Stays, AsChanged, Gone, Empty } file;
};

class FailedWrites : public DatabaseFaults {};

INSTANTIATE_TEST_SUITE_P(Dialogs, FailedWrites, ::testing::Values(&kChemical, &kHouse),
                         [](const ::testing::TestParamInfo<const DialogSide*>& info) {
                             return std::string(info.param->name);
                         });

void NewName(DatabaseFaults& t)
{
    t.GetParam()->enrich(*t.dialog);
    t.GetParam()->nameBox(*t.dialog)->setEditText(QStringLiteral("Brand new"));
}

// The stored record picked, then entries of the user's own beside it.
void StoredEnriched(DatabaseFaults& t)
{
    t.Pick(t.GetParam()->stored);
    t.GetParam()->enrich(*t.dialog);
}

void Add(DatabaseFaults& t, std::function<void()> fault)
{
    t.steps.push_back(DatabaseFaults::After(fault, &DatabaseFaults::Confirm));
    t.GetParam()->save(*t.dialog);
}

// CHANGE and RENAME whose write does not happen: the clarification stays
// open as the user left it until cancelled.
void Change(DatabaseFaults& t, std::function<void()> fault)
{
    t.steps.push_back([](QDialog* d) { return WorkClarificationKeptOpen(d); });
    t.steps.push_back(DatabaseFaults::After(fault, &DatabaseFaults::Confirm));
    t.GetParam()->save(*t.dialog);
}

void Rename(DatabaseFaults& t, std::function<void()> fault)
{
    t.steps.push_back([](QDialog* d) { return WorkClarificationKeptOpen(d, QStringLiteral("Renamed one")); });
    t.steps.push_back(DatabaseFaults::After(fault, &DatabaseFaults::Confirm));
    t.GetParam()->save(*t.dialog);
}

void Delete(DatabaseFaults& t, std::function<void()> fault)
{
    t.steps.push_back(DatabaseFaults::After(fault, &DatabaseFaults::Confirm));
    t.GetParam()->remove(*t.dialog);
}

void ReadOnly(DatabaseFaults& t)
{
    QFile::setPermissions(t.db->path(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
}

void Removed(DatabaseFaults& t)
{
    QFile::remove(t.db->path());
}

// Another program changes the stored record the case works on.
void ChangedElsewhere(DatabaseFaults& t)
{
    const DialogSide& side = *t.GetParam();
    t.db->Sql(QStringLiteral("UPDATE \"%1\" SET \"%2\" = \"%2\" + 1 WHERE \"%3\" = '%4';")
                  .arg(side.table, side.numberField, side.nameField, side.stored));
    t.changedElsewhere = t.Dump();
}

void Emptied(DatabaseFaults& t)
{
    QFile file(t.db->path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
}

void ShippedName(DatabaseFaults& t)
{
    t.GetParam()->enrich(*t.dialog);
    // Through other letter case, so that Save and Delete are enabled.
    t.GetParam()->nameBox(*t.dialog)->setEditText(QString::fromLatin1(kSorvan).toLower());
}

using File = FailedWrite::File;
const char kEmpty[] = "is empty (0 bytes): it is not a database of this program";
const char kChangedElsewhere[] = "since this program read it.\r\n\r\nThe database was not changed. Pick the name "
                                 "from the list again to see what is stored now.";

const FailedWrite kFailedWrites[] = {
    {"read-only file, addition", false, NewName, ReadOnly, Add, {}, "read-only", File::Stays},
    {"read-only file, change", false, StoredEnriched, ReadOnly, Change, {}, "read-only", File::Stays},
    {"read-only file, deletion", false, StoredEnriched, ReadOnly, Delete, {}, "read-only", File::Stays},
    {"read-only file, RENAME", false, StoredEnriched, ReadOnly, Rename, {}, "read-only", File::Stays},
    {"missing file, addition", false, NewName, {}, Add, Removed, "was not found", File::Gone},
    {"missing file, change", false, StoredEnriched, {}, Change, Removed, "was not found", File::Gone},
    {"missing file, deletion", false, StoredEnriched, {}, Delete, Removed, "was not found", File::Gone},
    {"empty file, addition", false, NewName, {}, Add, Emptied, kEmpty, File::Empty},
    {"empty file, change", false, StoredEnriched, {}, Change, Emptied, kEmpty, File::Empty},
    {"empty file, deletion", false, StoredEnriched, {}, Delete, Emptied, kEmpty, File::Empty},
    {"empty file, RENAME", false, StoredEnriched, {}, Rename, Emptied, kEmpty, File::Empty},
    {"changed by another program after the pick, change", false, StoredEnriched, ChangedElsewhere, Change, {},
     kChangedElsewhere, File::AsChanged},
    {"changed by another program at the confirmation, change", false, StoredEnriched, {}, Change, ChangedElsewhere,
     kChangedElsewhere, File::AsChanged},
    {"changed by another program at the confirmation, deletion", false, StoredEnriched, {}, Delete,
     ChangedElsewhere, kChangedElsewhere, File::AsChanged},
    {"shipped house, change", true, ShippedName, {}, Change, {}, "supplied with the program", File::Stays},
    {"shipped house, deletion", true, ShippedName, {}, Delete, {}, "supplied with the program", File::Stays},
};

TEST_P(FailedWrites, AWriteThatDidNotHappenKeepsEveryControlAsTheUserLeftIt)
{
    for (const FailedWrite& write : kFailedWrites) {
        if (write.houseOnly && &side != &kHouse)
            continue;
        SCOPED_TRACE(write.name);
        StartCase();
        write.prepare(*this);
        const ControlStates before = Controls(dialog.get());
        const QString stored = Dump();
        if (write.before)
            write.before(*this);

        ScriptedMessages messages;
        write.act(*this, [this, &write] {
            if (write.fault)
                write.fault(*this);
        });
        ASSERT_EQ(messages.Asked().size(), 1u);
        const AskedMessage& asked = messages.Asked().front();
        EXPECT_TRUE(asked.prompt.contains(QLatin1String(write.said))) << asked.prompt.toStdString();
        EXPECT_TRUE(asked.prompt.contains(QStringLiteral("The database was not changed.")));
        EXPECT_EQ(Changed(before, Controls(dialog.get())), "");
        EXPECT_EQ(TitleBand(), QString::number(TitleBandColour, 16));
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_FALSE(asked.prompt.contains(QStringLiteral("no such table"))) << asked.prompt.toStdString();
        switch (write.file) {
        case File::Stays:
            QFile::setPermissions(db->path(), QFile::ReadOwner | QFile::WriteOwner);
            EXPECT_EQ(Dump(), stored);
            break;
        case File::AsChanged:
            EXPECT_NE(changedElsewhere, stored);
            EXPECT_EQ(Dump(), changedElsewhere);
            break;
        case File::Gone:
            EXPECT_FALSE(QFile::exists(db->path()));
            break;
        case File::Empty:
            EXPECT_EQ(QFileInfo(db->path()).size(), 0);
            break;
        }
    }
}

// A RENAME whose write did not happen keeps its dialog open with the typed
// name: once the cause is gone, the same OK stores the entry under it.
TEST_P(FailedWrites, AFailedRenameCanBeTriedAgainFromTheDialogItKeptOpen)
{
    StartCase();
    StoredEnriched(*this);
    const QString number = ValueBox()->text();
    ReadOnly(*this);
    ScriptedMessages messages;
    steps.push_back([this, &messages](QDialog* d) {
        auto* clarify = qobject_cast<frmdbClarify*>(d);
        WorkClarification(d, QStringLiteral("Renamed one"));
        EXPECT_EQ(clarify->result(), 0);
        EXPECT_EQ(messages.Asked().size(), 1u);
        QFile::setPermissions(db->path(), QFile::ReadOwner | QFile::WriteOwner);
        clarify->cmdOK->click();
        return clarify->result();
    });
    steps.push_back(&Confirm);  // refused: the file is read-only
    steps.push_back(&Confirm);  // stored
    side.save(*dialog);

    ASSERT_EQ(messages.Asked().size(), 1u);
    EXPECT_TRUE(messages.Asked().front().prompt.contains(QStringLiteral("read-only")));
    EXPECT_EQ(Stored(QStringLiteral("Renamed one")), 1);
    EXPECT_EQ(Val(number), StoredNumber(QStringLiteral("Renamed one")));
    EXPECT_EQ(Stored(side.stored), 1);
    EXPECT_EQ(NameBoxOf()->currentText(), QStringLiteral("Renamed one"));
    EXPECT_EQ(TitleBand(), QString::number(TitleBandColour, 16));
}

// ---- A record holding a value that is no number ----

TEST_P(DatabaseFaults, ARecordHoldingANonNumberIsReportedAndCanStillBeDeletedOrChanged)
{
    for (const bool deletion : {true, false}) {
        SCOPED_TRACE(deletion ? "deletion" : "change");
        StartCase(QStringLiteral("UPDATE \"%1\" SET \"%2\" = 'about 120' WHERE \"%3\" = '%4';")
                      .arg(side.table, side.numberField, side.nameField, side.stored));
        // The record cannot be picked; its name is typed.
        NameBoxOf()->setEditText(side.stored);
        auto saidWhat = [this](const AskedMessage& asked) {
            EXPECT_EQ(asked.title, QString::fromLatin1(DatabaseFaultTitle));
            for (const QString& word : {side.stored, side.numberField, QStringLiteral("about 120")})
                EXPECT_TRUE(asked.prompt.contains(word)) << asked.prompt.toStdString();
        };
        ScriptedMessages messages;
        if (deletion) {
            steps.push_back([this](QDialog* d) {
                // The stored values, the one that is no number as it stands.
                QLabel* value = side.table == kChemical.table
                    ? static_cast<QLabel*>(qobject_cast<frmConfirmChem*>(d)->lblMolMass)
                    : qobject_cast<frmConfirmHouse*>(d)->lblArea[0];
                EXPECT_EQ(value->text(), QStringLiteral("about 120"));
                return Confirm(d);
            });
            side.remove(*dialog);
            EXPECT_EQ(Stored(side.stored), 0);
        } else {
            ValueBox()->setText(QStringLiteral("125"));
            steps.push_back([](QDialog* d) { return Clarify(d); });
            steps.push_back(&Confirm);
            side.save(*dialog);
            EXPECT_EQ(StoredNumber(side.stored), 125);
        }
        ASSERT_EQ(messages.Asked().size(), 1u);
        saidWhat(messages.Asked().front());
    }
}

// ---- A pick of a name whose record another program has changed ----

// The list offered a name that another program has since deleted, renamed,
// or renamed in letter case only. A gone record is told, loads nothing and
// leaves the list (read again) without its name; a record renamed in letter
// case only is found and shown under its stored name.
TEST_P(DatabaseFaults, APickOfANameChangedByAnotherProgramFollowsTheTable)
{
    struct Case {
        const char* name;
        const char* sql;          // what the other program does to side.other
        QString listed;           // the name the list holds afterwards (empty: none)
        bool found;
    };
    const Case cases[] = {
        {"deleted", "DELETE FROM \"%1\" WHERE \"%2\" = '%3';", QString(), false},
        {"renamed", "UPDATE \"%1\" SET \"%2\" = 'Renamed elsewhere' WHERE \"%2\" = '%3';",
         QStringLiteral("Renamed elsewhere"), false},
        {"renamed in letter case", "UPDATE \"%1\" SET \"%2\" = upper(\"%2\") WHERE \"%2\" = '%3';",
         side.other.toUpper(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartCase();
        db->Sql(QString::fromLatin1(c.sql).arg(side.table, side.nameField, side.other));
        const QString stored = Dump();
        const ControlStates before = Controls(dialog.get(), false);
        ScriptedMessages messages;

        Pick(side.other);

        EXPECT_EQ(NameBoxOf()->findText(side.other, Qt::MatchExactly | Qt::MatchCaseSensitive), -1);
        if (!c.listed.isEmpty()) {
            EXPECT_GE(NameBoxOf()->findText(c.listed, Qt::MatchExactly | Qt::MatchCaseSensitive), 0);
        }
        if (c.found) {
            EXPECT_TRUE(messages.Asked().empty());
            EXPECT_EQ(NameBoxOf()->currentText(), c.listed);
            EXPECT_EQ(Val(ValueBox()->text()), StoredNumber(c.listed));
        } else {
            ASSERT_EQ(messages.Asked().size(), 1u);
            EXPECT_EQ(messages.Asked().front().title, QString::fromLatin1(DatabaseFaultTitle));
            EXPECT_TRUE(messages.Asked().front().prompt.contains(
                QStringLiteral("The record \"%1\" is no longer stored in the table \"%2\".").arg(side.other, side.table)))
                << messages.Asked().front().prompt.toStdString();
            EXPECT_EQ(Changed(before, Controls(dialog.get(), false)), "");
        }
        EXPECT_EQ(Dump(), stored);
    }
}

// ---- Two records of one name ----

// Another program has stored a second record beside the one a case works on,
// with its number 1000 higher: under its name in capitals ("Cabin" and
// "CABIN"), or under the very same name ("Cabin" twice, the list showing the
// older one first). Pick, OK, CHANGE and Delete act on the record whose entry
// the user picked, a name typed exactly first; a name that stands for both,
// with entries that came from neither, is refused in words that fit the
// names, and nothing is written.
struct Twins {
    QString first;  // the name the case works on
    QString twin;   // the name of the record stored beside it
    bool identical() const { return first == twin; }
};

struct PairCase {
    const char* name;
    // Brings the entry to where the action starts.
    std::function<void(DatabaseFaults&, const Twins&)> prepare;
    enum class Act { Ok, Change, Delete } act;
    enum class Target { First, Twin, Refused };
    Target inCapitals;  // the twin stored under the name in capitals
    Target sameName;    // the twin stored under the very same name
};

void PickFirst(DatabaseFaults& t, const Twins& twins)
{
    t.PickEntry(twins.first, 0);
}

void PickTwin(DatabaseFaults& t, const Twins& twins)
{
    t.PickEntry(twins.twin, twins.identical() ? 1 : 0);
}

// The name in a third letter case, as no record holds it.
QString ThirdCase(const QString& name)
{
    return name.toLower();
}

// Entries that came from neither record: another record picked, or the
// twin's entries cleared with New, then `typed` typed as the name.
void OtherPickedThenTyped(DatabaseFaults& t, const QString& typed)
{
    t.Pick(t.side.other);
    t.NameBoxOf()->setEditText(typed);
}

void TwinClearedThenTyped(DatabaseFaults& t, const Twins& twins, const QString& typed)
{
    PickTwin(t, twins);
    t.side.clear(*t.dialog);
    t.NameBoxOf()->setEditText(typed);
}

const PairCase kPairCases[] = {
    {"the twin picked, OK", PickTwin, PairCase::Act::Ok, PairCase::Target::Twin, PairCase::Target::Twin},
    {"the twin picked, CHANGE", PickTwin, PairCase::Act::Change, PairCase::Target::Twin, PairCase::Target::Twin},
    {"the first picked, CHANGE", PickFirst, PairCase::Act::Change, PairCase::Target::First,
     PairCase::Target::First},
    {"the twin picked, Delete", PickTwin, PairCase::Act::Delete, PairCase::Target::Twin, PairCase::Target::Twin},
    {"the first picked, Delete", PickFirst, PairCase::Act::Delete, PairCase::Target::First,
     PairCase::Target::First},
    {"the twin picked, then the first, Delete",
     [](DatabaseFaults& t, const Twins& twins) {
         PickTwin(t, twins);
         PickFirst(t, twins);
     },
     PairCase::Act::Delete, PairCase::Target::First, PairCase::Target::First},
    {"the twin picked, its name put in a third letter case, CHANGE",
     [](DatabaseFaults& t, const Twins& twins) {
         PickTwin(t, twins);
         t.NameBoxOf()->setEditText(ThirdCase(twins.twin));
     },
     PairCase::Act::Change, PairCase::Target::Twin, PairCase::Target::Twin},
    {"the first picked, the twin's name typed exactly, CHANGE",
     [](DatabaseFaults& t, const Twins& twins) {
         PickFirst(t, twins);
         t.NameBoxOf()->setEditText(twins.twin);
     },
     PairCase::Act::Change, PairCase::Target::Twin, PairCase::Target::First},
    {"another record picked, the first's name typed exactly, CHANGE",
     [](DatabaseFaults& t, const Twins& twins) { OtherPickedThenTyped(t, twins.first); },
     PairCase::Act::Change, PairCase::Target::First, PairCase::Target::Refused},
    {"another record picked, the name typed in a third letter case, OK",
     [](DatabaseFaults& t, const Twins& twins) { OtherPickedThenTyped(t, ThirdCase(twins.first)); },
     PairCase::Act::Ok, PairCase::Target::Refused, PairCase::Target::Refused},
    {"another record picked, the name typed in a third letter case, CHANGE",
     [](DatabaseFaults& t, const Twins& twins) { OtherPickedThenTyped(t, ThirdCase(twins.first)); },
     PairCase::Act::Change, PairCase::Target::Refused, PairCase::Target::Refused},
    {"the twin picked, New, the name typed in a third letter case, Delete",
     [](DatabaseFaults& t, const Twins& twins) { TwinClearedThenTyped(t, twins, ThirdCase(twins.twin)); },
     PairCase::Act::Delete, PairCase::Target::Refused, PairCase::Target::Refused},
    {"the twin picked, New, the name typed exactly, Delete",
     [](DatabaseFaults& t, const Twins& twins) { TwinClearedThenTyped(t, twins, twins.twin); },
     PairCase::Act::Delete, PairCase::Target::Twin, PairCase::Target::Refused},
};

// The refusal of a name that stands for both records, as the user reads it.
QString Refusal(const QString& table, const QString& shown, const Twins& twins)
{
    if (!twins.identical()) {
        return QStringLiteral("The table \"%1\" holds 2 records named \"%2\" in some letter case (\"%3\", \"%4\"), "
                              "and which of them is meant cannot be told. Nothing was done: pick the one you mean "
                              "from the list, or type its name exactly as it is stored.")
            .arg(table, shown, twins.first, twins.twin);
    }
    const QString meant = shown == twins.first ? QStringLiteral("which of them is meant")
                                               : QStringLiteral("which of them \"%1\" stands for").arg(shown);
    return QStringLiteral("The table \"%1\" holds 2 records named \"%2\", and %3 cannot be told. Nothing was "
                          "done: pick the one you mean from the list.")
        .arg(table, twins.first, meant);
}

TEST_P(DatabaseFaults, OfTwoRecordsOfOneNameThePickedRecordIsActedOnOrTheActionRefused)
{
    for (const bool sameName : {false, true}) {
        const Twins twins{side.stored, sameName ? side.stored : side.stored.toUpper()};
        for (const PairCase& c : kPairCases) {
            SCOPED_TRACE(std::string(c.name) + (sameName ? ", the same name twice" : ", the name in capitals"));
            const PairCase::Target targetKind = sameName ? c.sameName : c.inCapitals;
            StartCase();
            const QString firstRow = db->Sql(QStringLiteral("SELECT rowid FROM \"%1\" WHERE \"%2\" = '%3';")
                                                 .arg(side.table, side.nameField, twins.first));
            db->Sql(QStringLiteral("INSERT INTO \"%1\" SELECT * FROM \"%1\" WHERE rowid = %3; "
                                   "UPDATE \"%1\" SET \"%2\" = '%4', \"%5\" = \"%5\" + 1000 "
                                   "WHERE rowid = last_insert_rowid();")
                        .arg(side.table, side.nameField, firstRow, twins.twin, side.numberField));
            const QString twinRow = db->Sql(QStringLiteral("SELECT max(rowid) FROM \"%1\";").arg(side.table));
            dialog.reset();
            Open();
            auto row = [this](const QString& rowid) {
                return db->Sql(QStringLiteral("SELECT * FROM \"%1\" WHERE rowid = %2;").arg(side.table, rowid));
            };
            auto numberIn = [this](const QString& rowid) {
                return db->Sql(
                    QStringLiteral("SELECT \"%1\" FROM \"%2\" WHERE rowid = %3;").arg(side.numberField, side.table, rowid));
            };
            // The entries of the list that show `name` exactly.
            auto listed = [this](const QString& name) {
                int count = 0;
                for (int i = 0; i < NameBoxOf()->count(); ++i)
                    count += NameBoxOf()->itemText(i) == name ? 1 : 0;
                return count;
            };
            {
                // Each entry picked loads its own record, untold.
                ScriptedMessages picks;
                c.prepare(*this, twins);
                ASSERT_TRUE(picks.Asked().empty()) << picks.Asked().front().prompt.toStdString();
            }
            const bool onTwin = targetKind == PairCase::Target::Twin;
            const QString target = onTwin ? twinRow : firstRow;
            const QString untouched = onTwin ? firstRow : twinRow;
            const QString untouchedBefore = row(untouched);
            const QString shownName = NameBoxOf()->currentText();
            const QString stored = Dump();
            if (c.act == PairCase::Act::Change)
                ValueBox()->setText(QStringLiteral("777"));
            const ControlStates before = Controls(dialog.get());
            ScriptedMessages messages;

            if (targetKind != PairCase::Target::Refused) {
                if (c.act == PairCase::Act::Change) {
                    steps.push_back([](QDialog* d) { return Clarify(d); });
                    steps.push_back(&Confirm);
                } else if (c.act == PairCase::Act::Delete) {
                    // The confirmation shows the record it deletes.
                    const QString number = numberIn(target);
                    steps.push_back([this, number](QDialog* d) {
                        QLabel* value = side.table == kChemical.table
                            ? static_cast<QLabel*>(qobject_cast<frmConfirmChem*>(d)->lblMolMass)
                            : qobject_cast<frmConfirmHouse*>(d)->lblArea[0];
                        EXPECT_EQ(Val(value->text()), Val(number));
                        return Confirm(d);
                    });
                }
            }
            switch (c.act) {
            case PairCase::Act::Ok: side.ok(*dialog); break;
            case PairCase::Act::Change: side.save(*dialog); break;
            case PairCase::Act::Delete: side.remove(*dialog); break;
            }

            if (targetKind == PairCase::Target::Refused) {
                ASSERT_EQ(messages.Asked().size(), 1u);
                const AskedMessage& asked = messages.Asked().front();
                EXPECT_EQ(asked.title, QString::fromLatin1(DatabaseFaultTitle));
                EXPECT_EQ(asked.prompt, Refusal(side.table, shownName, twins));
                EXPECT_TRUE(dialog->isVisible());
                EXPECT_TRUE(side.assignedName().empty());
                EXPECT_EQ(Changed(before, Controls(dialog.get())), "");
                EXPECT_EQ(Dump(), stored);
                continue;
            }
            EXPECT_TRUE(messages.Asked().empty()) << messages.Asked().front().prompt.toStdString();
            EXPECT_EQ(row(untouched), untouchedBefore);
            switch (c.act) {
            case PairCase::Act::Ok:
                EXPECT_FALSE(dialog->isVisible());
                EXPECT_EQ(side.assignedName(), shownName.toStdString());
                EXPECT_EQ(Val(ValueBox()->text()), Val(numberIn(target)));
                EXPECT_EQ(Dump(), stored);
                break;
            case PairCase::Act::Change:
                // The record written, under the name shown; the dialog shows
                // it as read back from its own row, and the next change goes
                // over it too.
                EXPECT_EQ(db->Sql(QStringLiteral("SELECT \"%1\" || '|' || \"%2\" FROM \"%3\" WHERE rowid = %4;")
                                      .arg(side.nameField, side.numberField, side.table, target)),
                          shownName + QStringLiteral("|777.0"));
                EXPECT_EQ(NameBoxOf()->currentText(), shownName);
                EXPECT_EQ(ValueBox()->text(), QStringLiteral("777"));
                ValueBox()->setText(QStringLiteral("778"));
                steps.push_back([](QDialog* d) { return Clarify(d); });
                steps.push_back(&Confirm);
                side.save(*dialog);
                EXPECT_TRUE(messages.Asked().empty()) << messages.Asked().front().prompt.toStdString();
                EXPECT_EQ(numberIn(target), QStringLiteral("778.0"));
                EXPECT_EQ(row(untouched), untouchedBefore);
                break;
            case PairCase::Act::Delete:
                EXPECT_EQ(row(target), QString());
                // The list shows the name of the record left once, that of
                // the record deleted no more.
                EXPECT_EQ(listed(onTwin ? twins.first : twins.twin), 1);
                if (!sameName) {
                    EXPECT_EQ(listed(onTwin ? twins.twin : twins.first), 0);
                }
                break;
            }
        }
    }
}

// The list shows the record that another program stored under a name it
// already holds as an entry of its own; after Cancel, the entries kept at the
// dialog's opening stand for the record they came from again, and a change
// goes over that record, not over the other one of the same name picked in
// between.
TEST_P(DatabaseFaults, CancelBringsBackTheRecordTheKeptEntriesCameFrom)
{
    StartCase();
    db->Sql(QStringLiteral("INSERT INTO \"%1\" SELECT * FROM \"%1\" WHERE \"%2\" = '%3'; "
                           "UPDATE \"%1\" SET \"%4\" = \"%4\" + 1000 WHERE rowid = last_insert_rowid();")
                .arg(side.table, side.nameField, side.stored, side.numberField));
    const QString twinRow = db->Sql(QStringLiteral("SELECT max(rowid) FROM \"%1\";").arg(side.table));
    const QString firstRow = db->Sql(QStringLiteral("SELECT min(rowid) FROM \"%1\" WHERE \"%2\" = '%3';")
                                         .arg(side.table, side.nameField, side.stored));
    const QString firstBefore =
        db->Sql(QStringLiteral("SELECT * FROM \"%1\" WHERE rowid = %2;").arg(side.table, firstRow));
    dialog.reset();
    Open();
    ScriptedMessages messages;
    PickEntry(side.stored, 1);
    const QString twinNumber = ValueBox()->text();
    const int twinEntry = NameBoxOf()->currentIndex();
    // The dialog opened again over the twin, then the first picked and
    // the opening cancelled.
    State().TakeOriginals = true;
    side.keep(*dialog);
    PickEntry(side.stored, 0);
    ASSERT_NE(ValueBox()->text(), twinNumber);
    side.cancel(*dialog);
    ASSERT_TRUE(messages.Asked().empty()) << messages.Asked().front().prompt.toStdString();
    ASSERT_FALSE(dialog->isVisible());
    dialog->show();
    QApplication::setActiveWindow(dialog.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    EXPECT_EQ(ValueBox()->text(), twinNumber);
    // The list marks the twin's own entry, where the arrow keys go on from.
    EXPECT_EQ(NameBoxOf()->currentIndex(), twinEntry);

    ValueBox()->setText(QStringLiteral("777"));
    steps.push_back([](QDialog* d) { return Clarify(d); });
    steps.push_back(&Confirm);
    side.save(*dialog);
    EXPECT_TRUE(messages.Asked().empty()) << messages.Asked().front().prompt.toStdString();
    EXPECT_EQ(db->Sql(QStringLiteral("SELECT \"%1\" FROM \"%2\" WHERE rowid = %3;")
                          .arg(side.numberField, side.table, twinRow)),
              QStringLiteral("777.0"));
    EXPECT_EQ(db->Sql(QStringLiteral("SELECT * FROM \"%1\" WHERE rowid = %2;").arg(side.table, firstRow)),
              firstBefore);
}

// A record that another program changed after the pick, before Delete: the
// confirmation shows it as it is stored now, and the deletion removes what
// it showed.
TEST_P(DatabaseFaults, ADeletionRemovesTheRecordAsItsConfirmationShowsIt)
{
    StartCase();
    Pick(side.stored);
    ChangedElsewhere(*this);
    const double now = StoredNumber(side.stored);
    steps.push_back([this, now](QDialog* d) {
        QLabel* value = side.table == kChemical.table
            ? static_cast<QLabel*>(qobject_cast<frmConfirmChem*>(d)->lblMolMass)
            : qobject_cast<frmConfirmHouse*>(d)->lblArea[0];
        EXPECT_EQ(Val(value->text()), now);
        return Confirm(d);
    });
    ScriptedMessages messages;
    side.remove(*dialog);
    EXPECT_TRUE(messages.Asked().empty());
    EXPECT_EQ(Stored(side.stored), 0);
}

// A deletion whose record has gone from the table by the time its
// confirmation loads: told in words, and the confirmation does not show.
TEST_P(DatabaseFaults, ADeletionWhoseRecordHasGoneIsToldAndNotShown)
{
    StartCase();
    NameBoxOf()->setEditText(QStringLiteral("Gone meanwhile"));
    ScriptedMessages messages;
    EXPECT_TRUE(side.deletionLoadFails(*dialog));
    ASSERT_EQ(messages.Asked().size(), 1u);
    EXPECT_EQ(messages.Asked().front().title, QString::fromLatin1(DatabaseFaultTitle));
    EXPECT_TRUE(messages.Asked().front().prompt.contains(QStringLiteral("is no longer in the")))
        << messages.Asked().front().prompt.toStdString();
}

// ---- A write that happened, then a reload that cannot read ----

// What the confirmation's OK wrote, then could not read back: the record to
// show holds a value that is no number (after a deletion the first record;
// after an addition or a change, the record written, spoilt by another
// program the moment it was stored).
struct FailedReload {
    const char* name;
    std::function<void(DatabaseFaults&)> prepare;
    const char* spoil;  // SQL: %1 the table, %2 the number field, %3 the name field, %4 side.stored
    // The action with the dialogs it opens, each to its end.
    std::function<void(DatabaseFaults&)> act;
    QString written;  // the name written
    const char* how;  // "added to", "changed in", "deleted from"
};

const char kSpoilFirstOther[] = "UPDATE \"%1\" SET \"%2\" = 'about 120' WHERE rowid = "
                                "(SELECT min(rowid) FROM \"%1\" WHERE \"%3\" <> '%4');";
const char kSpoilAdded[] = "CREATE TRIGGER spoil AFTER INSERT ON \"%1\" BEGIN "
                           "UPDATE \"%1\" SET \"%2\" = 'about 120' WHERE rowid = NEW.rowid; END;";
const char kSpoilChanged[] = "CREATE TRIGGER spoil AFTER UPDATE ON \"%1\" WHEN NEW.\"%2\" IS NOT 'about 120' "
                             "BEGIN UPDATE \"%1\" SET \"%2\" = 'about 120' WHERE rowid = NEW.rowid; END;";

const FailedReload kFailedReloads[] = {
    {"deletion", [](DatabaseFaults& t) { t.Pick(t.side.stored); }, kSpoilFirstOther,
     [](DatabaseFaults& t) {
         t.steps.push_back(&DatabaseFaults::Confirm);
         t.side.remove(*t.dialog);
     },
     QString(), "deleted from"},
    {"addition", NewName, kSpoilAdded,
     [](DatabaseFaults& t) {
         t.steps.push_back(&DatabaseFaults::Confirm);
         t.side.save(*t.dialog);
     },
     QStringLiteral("Brand new"), "added to"},
    {"change", StoredEnriched, kSpoilChanged,
     [](DatabaseFaults& t) {
         t.steps.push_back([](QDialog* d) { return DatabaseFaults::Clarify(d); });
         t.steps.push_back(&DatabaseFaults::Confirm);
         t.side.save(*t.dialog);
     },
     QString(), "changed in"},
    {"RENAME", StoredEnriched, kSpoilAdded,
     [](DatabaseFaults& t) {
         t.steps.push_back([](QDialog* d) { return WorkClarification(d, QStringLiteral("Renamed one")); });
         t.steps.push_back(&DatabaseFaults::Confirm);
         t.side.save(*t.dialog);
     },
     QStringLiteral("Renamed one"), "added to"},
};

// Told first what was written, then what could not be read. An addition or a
// change keeps the entries as they were written, under the name written; a
// deletion no longer shows the deleted record as stored (its name empties
// and leaves the list), so that Delete offers no second deletion of it.
TEST_P(DatabaseFaults, AWriteFollowedByAFailedReloadSaysWhatWasWrittenThenWhatCouldNotBeRead)
{
    for (const FailedReload& c : kFailedReloads) {
        SCOPED_TRACE(c.name);
        StartCase();
        c.prepare(*this);
        db->Sql(QString::fromLatin1(c.spoil).arg(side.table, side.numberField));
        const QString written = c.written.isEmpty() ? side.stored : c.written;
        const bool deletion = QLatin1String(c.how) == QLatin1String("deleted from");
        const ControlStates before = Controls(dialog.get(), false);
        const QString value = ValueBox()->text();
        ScriptedMessages messages;

        c.act(*this);

        ASSERT_EQ(messages.Asked().size(), 1u);
        const AskedMessage& asked = messages.Asked().front();
        const bool chemical = side.table == kChemical.table;
        EXPECT_EQ(asked.title, QString::fromLatin1(DatabaseFaultTitle));
        EXPECT_TRUE(asked.prompt.startsWith(QStringLiteral("The %1 \"%2\" was %3 the %4.\r\n\r\nThe database could not "
                                                           "be read afterwards: The record")
                                                .arg(chemical ? "chemical" : "house", written, QLatin1String(c.how),
                                                     chemical ? "Chemical Database" : "House Database")))
            << asked.prompt.toStdString();
        EXPECT_TRUE(asked.prompt.contains(QStringLiteral("about 120"))) << asked.prompt.toStdString();
        EXPECT_FALSE(asked.prompt.contains(QStringLiteral("try again"))) << asked.prompt.toStdString();
        EXPECT_EQ(TitleBand(), QString::number(TitleBandColour, 16));
        EXPECT_GE(NameBoxOf()->findText(side.other, Qt::MatchExactly | Qt::MatchCaseSensitive), 0);
        if (deletion) {
            EXPECT_EQ(Stored(side.stored), 0);
            EXPECT_TRUE(NameBoxOf()->currentText().isEmpty());
            EXPECT_EQ(NameBoxOf()->findText(side.stored, Qt::MatchFixedString), -1);
            EXPECT_EQ(ValueBox()->text(), value);
            // Delete now removes the entry from the simulation only.
            steps.push_back([](QDialog* d) {
                EXPECT_EQ(d->windowTitle(), QStringLiteral("Simulation Deletion"));
                d->reject();
                return d->result();
            });
            side.remove(*dialog);
            EXPECT_EQ(messages.Asked().size(), 1u);
        } else {
            EXPECT_EQ(Stored(written), 1);
            EXPECT_EQ(NameBoxOf()->currentText(), written);
            EXPECT_GE(NameBoxOf()->findText(written, Qt::MatchExactly | Qt::MatchCaseSensitive), 0);
            // Every other entry as it was written.
            ControlStates after = Controls(dialog.get(), false);
            after.erase(NameBoxOf());
            ControlStates expected = before;
            expected.erase(NameBoxOf());
            EXPECT_EQ(Changed(expected, after), "");
        }
    }
}

// After a write whose reload failed, the record as the write stored it is
// the base of the next change: a change that another program makes after it
// is told as such, and nothing is written; without one the change goes
// through (once the record that cannot be read has been told). A deletion
// goes over the record as its confirmation shows it, and is refused for a
// change made while it shows.
TEST_P(DatabaseFaults, AfterAFailedReloadTheRecordAsWrittenIsTheBaseOfTheNextChangeOrDeletion)
{
    enum class Next { ChangeAfterAnotherProgram, ChangeAlone, DeletionChangedWhileShown };
    for (const FailedReload& c : kFailedReloads) {
        if (QLatin1String(c.how) == QLatin1String("deleted from"))
            continue;
        for (const Next next : {Next::ChangeAfterAnotherProgram, Next::ChangeAlone, Next::DeletionChangedWhileShown}) {
            SCOPED_TRACE(std::string(c.name) + (next == Next::ChangeAfterAnotherProgram ? ", changed elsewhere, CHANGE"
                                                : next == Next::ChangeAlone           ? ", CHANGE"
                                                                                      : ", Delete changed elsewhere"));
            StartCase();
            c.prepare(*this);
            db->Sql(QString::fromLatin1(c.spoil).arg(side.table, side.numberField));
            const QString written = c.written.isEmpty() ? side.stored : c.written;
            {
                ScriptedMessages messages;
                c.act(*this);
                ASSERT_EQ(messages.Asked().size(), 1u);
                EXPECT_TRUE(messages.Asked().front().prompt.contains(QStringLiteral("could not be read afterwards")));
            }
            db->Sql(QStringLiteral("DROP TRIGGER spoil;"));
            const QString anotherProgram = QStringLiteral("UPDATE \"%1\" SET \"%2\" = 5 WHERE \"%3\" = '%4';")
                                               .arg(side.table, side.numberField, side.nameField, written);
            if (next == Next::ChangeAfterAnotherProgram)
                db->Sql(anotherProgram);
            ValueBox()->setText(QStringLiteral("888"));
            const ControlStates before = Controls(dialog.get());
            ScriptedMessages messages;

            switch (next) {
            case Next::ChangeAfterAnotherProgram: {
                const QString stored = Dump();
                steps.push_back([](QDialog* d) { return WorkClarificationKeptOpen(d); });
                steps.push_back(&Confirm);
                side.save(*dialog);
                ASSERT_EQ(messages.Asked().size(), 1u);
                const AskedMessage& asked = messages.Asked().front();
                EXPECT_EQ(asked.title, QStringLiteral("Database Change"));
                EXPECT_TRUE(asked.prompt.startsWith(
                    QStringLiteral("Another program has changed the record \"%1\" of the table \"%2\" ").arg(written, side.table)))
                    << asked.prompt.toStdString();
                EXPECT_TRUE(asked.prompt.endsWith(QLatin1String(kChangedElsewhere)));
                EXPECT_EQ(Dump(), stored);
                EXPECT_EQ(Changed(before, Controls(dialog.get())), "");
                break;
            }
            case Next::ChangeAlone:
                steps.push_back([](QDialog* d) { return Clarify(d); });
                steps.push_back(&Confirm);
                side.save(*dialog);
                // The stored value that is no number is told, then replaced.
                ASSERT_EQ(messages.Asked().size(), 1u);
                EXPECT_TRUE(messages.Asked().front().prompt.contains(QStringLiteral("about 120")));
                EXPECT_EQ(StoredNumber(written), 888);
                EXPECT_EQ(NameBoxOf()->currentText(), written);
                break;
            case Next::DeletionChangedWhileShown: {
                QString stored;
                steps.push_back(After(
                    [this, &anotherProgram, &stored] {
                        db->Sql(anotherProgram);
                        stored = Dump();
                    },
                    &Confirm));
                side.remove(*dialog);
                // The record that cannot be read is shown as stored, then the
                // deletion is refused.
                ASSERT_EQ(messages.Asked().size(), 2u);
                EXPECT_TRUE(messages.Asked().front().prompt.contains(QStringLiteral("about 120")));
                EXPECT_EQ(messages.Asked().back().title, QStringLiteral("Database Deletion"));
                EXPECT_TRUE(messages.Asked().back().prompt.endsWith(QLatin1String(kChangedElsewhere)))
                    << messages.Asked().back().prompt.toStdString();
                EXPECT_EQ(Dump(), stored);
                EXPECT_EQ(Changed(before, Controls(dialog.get())), "");
                break;
            }
            }
            EXPECT_TRUE(dialog->isVisible());
            EXPECT_EQ(TitleBand(), QString::number(TitleBandColour, 16));
        }
    }
}

// An addition or a change is read back from the row the write stored it in,
// also where another record of the same name is stored ahead of it: the
// dialog shows that record, and the name box stands on its entry.
TEST(ReloadAfterOperation, AWriteIsReadBackFromItsOwnRowBehindTheSameName)
{
    TempDatabase db;
    db.Sql(QStringLiteral("INSERT INTO \"House Properties\" (HouseName, R1_Area) VALUES "
                          "('Twin House', 10), ('Cabin', 20), ('Twin House', 30);"));
    const StoredHouseTable table(db.path());
    for (const OperationDone::Write written : {OperationDone::Write::Addition, OperationDone::Write::Change}) {
        SCOPED_TRACE(written == OperationDone::Write::Addition ? "addition" : "change");
        const DbResult<LoadedRecord> stored = table.load(3);
        ASSERT_TRUE(stored.ok());
        NameBox names;
        std::optional<double> shownArea;
        ScriptedMessages messages;
        const ReloadShows shows = ReloadAfterOperation(
            {written, QStringLiteral("Twin House"), QStringLiteral("house"), QStringLiteral("House Database"),
             stored.value},
            table, names,
            [&table, &shownArea](const LoadedRecord& loaded) {
                const DbResult<StoredHouse> read = table.readStored(loaded);
                shownArea = read.value.Rooms[0][RoomField::Area];
                return read.status;
            },
            nullptr);
        EXPECT_TRUE(messages.Asked().empty());
        EXPECT_EQ(shows.what, ReloadShows::What::Record);
        EXPECT_EQ(shows.loaded.row, 3);
        EXPECT_EQ(shownArea, 30.0);
        names.ShowName(QStringLiteral("Twin House"), shows.loaded.row);
        EXPECT_EQ(names.ShownRow(), std::optional<RowId>(3));
        EXPECT_EQ(names.currentIndex(), 2);
    }
}

// The name list itself cannot be read after a write: it is brought in line
// with the write (the name taken out after a deletion, put in after an
// addition, in its written letter case after a change) and read again at the
// next opening.
TEST(ReloadAfterOperation, ANameListThatCannotBeReadFollowsTheWrite)
{
    struct Case {
        OperationDone::Write written;
        QString name;
        QStringList listed;
        ReloadShows::What shows;
        const char* said;
    };
    const Case cases[] = {
        {OperationDone::Write::Deletion, QStringLiteral("CABIN"), {"Cottage", "Villa"}, ReloadShows::What::NoRecord,
         "The house \"CABIN\" was deleted from the House Database."},
        {OperationDone::Write::Addition, QStringLiteral("Barn"), {"Barn", "Cabin", "Cottage", "Villa"},
         ReloadShows::What::WrittenEntries, "The house \"Barn\" was added to the House Database."},
        {OperationDone::Write::Change, QStringLiteral("COTTAGE"), {"Cabin", "COTTAGE", "Villa"},
         ReloadShows::What::WrittenEntries, "The house \"COTTAGE\" was changed in the House Database."},
    };
    TempDatabase db;
    const db::NamedTable missing(db.folder() + QStringLiteral("/absent.sqlite"), QStringLiteral("House Properties"),
                                 QStringLiteral("HouseName"));
    for (const Case& c : cases) {
        NameBox names;
        names.SetNames(QList<TableEntry>{{1, "Cabin"}, {2, "Cottage"}, {3, "Villa"}});
        names.ShowName(QStringLiteral("Shown"));
        ScriptedMessages messages;
        const ReloadShows shows = ReloadAfterOperation(
            {c.written, c.name, QStringLiteral("house"), QStringLiteral("House Database"), std::nullopt}, missing, names,
            [](const LoadedRecord&) { return DbStatus{}; }, nullptr);
        EXPECT_EQ(shows.what, c.shows);
        QStringList listed;
        for (int i = 0; i < names.count(); ++i)
            listed << names.itemText(i);
        EXPECT_EQ(listed, c.listed);
        EXPECT_EQ(names.currentText(), QStringLiteral("Shown"));
        EXPECT_FALSE(names.ListRead());
        ASSERT_EQ(messages.Asked().size(), 1u);
        EXPECT_TRUE(messages.Asked().front().prompt.startsWith(QLatin1String(c.said)))
            << messages.Asked().front().prompt.toStdString();
        EXPECT_TRUE(messages.Asked().front().prompt.contains(QStringLiteral("absent.sqlite\" was not found")));
    }
}

}  // namespace
}  // namespace dwello::testing
