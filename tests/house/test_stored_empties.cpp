// Fields that a write leaves out (the options a chemical does not use, the
// room blocks beyond a house's room count) hold no value and come back as
// empty boxes; a database file made before a field could hold no value keeps
// opening, reading and taking additions, its left-out fields holding 0.
#include "chemical/frmChemProp.h"
#include "chemical/frmConfirmChem.h"
#include "chemical/frmdbClarify.h"
#include "tests/house/HouseDialogFixture.h"

#include <QApplication>

namespace dwello::testing {
namespace {

using Schema = TempDatabase::Schema;

// One case's database, state and answers: every database operation that
// the dialogs open is confirmed, and no message may be asked unless a test
// looks for it.
class CaseSetup {
public:
    explicit CaseSetup(Schema schema) : db(true, schema)
    {
        PrepareDialogState(db.path());
        SetModalRunner([](QDialog* dialog) {
            if (auto* chem = dynamic_cast<frmConfirmChem*>(dialog))
                chem->cmdDB_OK->click();
            else if (auto* house = dynamic_cast<frmConfirmHouse*>(dialog))
                house->cmdOK->click();
            else
                ADD_FAILURE() << "unexpected dialog " << dialog->windowTitle().toStdString();
            return dialog->result();
        });
    }
    ~CaseSetup() { SetModalRunner({}); }
    CaseSetup(const CaseSetup&) = delete;
    CaseSetup& operator=(const CaseSetup&) = delete;

    // The types that `fields` of the record named `name` hold, run together.
    QString StoredTypes(const char* table, const char* nameField, const char* name,
                        const QStringList& fields) const
    {
        QStringList types;
        for (const QString& field : fields)
            types << QStringLiteral("typeof(\"%1\")").arg(field);
        return db.Sql(QStringLiteral("SELECT %1 FROM \"%2\" WHERE \"%3\" = '%4';")
                          .arg(types.join(QStringLiteral(" || ")), QLatin1String(table),
                               QLatin1String(nameField), QLatin1String(name)));
    }

    const TempDatabase db;
    ScriptedMessages messages;
};

struct EmptiesCase {
    const char* name;
    Schema schema;
    QString leftOut;  // what a box of a left-out field shows
    const char* storedType;  // what the table holds there
};

class StoredEmpties : public ::testing::TestWithParam<EmptiesCase> {
protected:
    const EmptiesCase& c = GetParam();
    CaseSetup setup{c.schema};
    const ScriptedMessages& messages = setup.messages;
};

INSTANTIATE_TEST_SUITE_P(
    Schemas, StoredEmpties,
    ::testing::Values(EmptiesCase{"current", Schema::Current, QString(), "null"},
                      EmptiesCase{"withoutEmptyFields", Schema::WithoutEmptyFields,
                                  QStringLiteral("0"), "real"}),
    [](const ::testing::TestParamInfo<EmptiesCase>& info) { return std::string(info.param.name); });

TEST_P(StoredEmpties, ChemicalOptionsNotChosenComeBackAsTheTableHoldsThem)
{
    frmChemProp dialog;
    dialog.show();

    // A new chemical with log Koa and Henry's law constant, saved.
    dialog.cboChemName->setEditText(QStringLiteral("Pyrene"));
    dialog.txtMolMass->setText(QStringLiteral("202.25"));
    dialog.SelectPart(0);
    dialog.txtKoa->setText(QStringLiteral("8.8"));
    dialog.txtKow->clear();
    dialog.SelectKaw(1);
    for (QLineEdit* box : dialog.txtKaw)
        box->clear();
    dialog.txtKaw[1]->setText(QStringLiteral("1.2"));
    dialog.cmdSave_Click();
    EXPECT_TRUE(messages.Asked().empty());

    // The reload shows the record read back: the values entered, and
    // the other options' fields as the table holds them.
    EXPECT_EQ(dialog.cboChemName->currentText(), QStringLiteral("Pyrene"));
    EXPECT_EQ(dialog.txtMolMass->text(), QStringLiteral("202.25"));
    EXPECT_EQ(dialog.txtKoa->text(), QStringLiteral("8.8"));
    EXPECT_EQ(dialog.txtKaw[1]->text(), QStringLiteral("1.2"));
    EXPECT_EQ(dialog.txtKow->text(), c.leftOut);
    for (int i : {0, 2, 3, 4})
        EXPECT_EQ(dialog.txtKaw[i]->text(), c.leftOut) << "Kaw box " << i;
    EXPECT_EQ(setup.StoredTypes("Chemical Properties", "ChemName", "Pyrene",
                                {"LogKow", "Kaw", "MeltPt"}),
              QString::fromLatin1(c.storedType).repeated(3));

    // Switching to log Kow shows no value the user never typed: OK stops
    // at the empty box (the old file's 0 is what it holds).
    dialog.optPart[1]->click();
    EXPECT_EQ(dialog.txtKow->text(), c.leftOut);
    if (c.schema == Schema::Current) {
        Shell().FieldError = false;
        dialog.CheckFields();
        EXPECT_TRUE(Shell().FieldError);
        ASSERT_FALSE(messages.Asked().empty());
        EXPECT_EQ(messages.Asked().back().title, Shell().IncompleteFieldTitle);
    }

    // Picking a stored chemical shows its own options' values only.
    dialog.cboChemName->setEditText(QStringLiteral("Chloroform"));
    dialog.cboChemName_Click();
    EXPECT_EQ(dialog.txtKaw[1]->text(), QStringLiteral("372"));
    EXPECT_TRUE(dialog.txtKoa->text().isEmpty());
}

TEST_P(StoredEmpties, HouseRoomBlocksNotWrittenComeBackAsTheTableHoldsThem)
{
    frmHouseProp form;
    form.show();

    // The first shipped house, saved as a house of one room.
    form.cboHouseName->setEditText(QStringLiteral("Bungalow"));
    form.cboNumRooms->setEditText(QStringLiteral("1"));
    form.cmdSave->click();
    EXPECT_TRUE(messages.Asked().empty());
    EXPECT_EQ(setup.StoredTypes("House Properties", "HouseName", "Bungalow",
                                {"R2_Area", "R3_SS_QLL_Thick", "R4_HS_Dust_Load"}),
              QString::fromLatin1(c.storedType).repeated(3));
    EXPECT_EQ(form.cboHouseName->currentText(), QStringLiteral("Bungalow"));
    EXPECT_EQ(form.txtArea[0]->text(), QStringLiteral("6"));

    // Three rooms: the blocks never written show as the table holds
    // them, and a load has disabled none of their boxes.
    form.cboNumRooms->setEditText(QStringLiteral("3"));
    for (int r = 1; r < 3; ++r) {
        for (int f = 0; f < RoomField::Count; ++f)
            EXPECT_EQ(form.RoomBox(r, f)->text(), c.leftOut) << "room " << r + 1 << " field " << f;
        for (int k = 0; k < 3; ++k) {
            EXPECT_TRUE(form.txtQLLArea[3 * r + k]->isEnabled());
            EXPECT_TRUE(form.txtTheta[3 * r + k]->isEnabled());
        }
        for (int k = 0; k < 2; ++k) {
            EXPECT_TRUE(form.txtDustArea[2 * r + k]->isEnabled());
            EXPECT_TRUE(form.txtDustLoad[2 * r + k]->isEnabled());
        }
    }
    // Typing into them works as for any box.
    form.txtTheta[3]->setText(QStringLiteral("1E-4"));
    EXPECT_EQ(form.chkSurface[3]->Value(), 0);
}

// ---- A value typed where the stored record holds none ----

// The stored record of a case, with one field emptied by another program; the
// dialog shows it with that field's box empty. A value typed there is a
// difference: OK asks before going on without saving (Cancel keeps the
// dialog), Save opens the clarification (not "already exists"), CHANGE stores
// the value and OK then asks nothing. An empty box against no value is none.
struct NoValueSide {
    const char* name;
    const char* table;
    const char* nameField;
    const char* field;  // emptied in the record named `record`
    QString record;
    std::function<std::unique_ptr<QDialog>()> open;
    std::function<QLineEdit*(QDialog&)> box;
    // Searches the name shown and compares the entries with its record.
    std::function<bool(QDialog&)> matches;
    std::function<QPushButton*(QDialog&)> ok, save;
};

frmChemProp& Chem(QDialog& d) { return static_cast<frmChemProp&>(d); }
frmHouseProp& House(QDialog& d) { return static_cast<frmHouseProp&>(d); }

const NoValueSide kChemicalMeltingPoint{
    "chemical", "Chemical Properties", "ChemName", "MeltPt", QStringLiteral("Naphthalene"),
    [] { return std::unique_ptr<QDialog>(new frmChemProp); },
    [](QDialog& d) { return Chem(d).txtKaw[4]; },
    [](QDialog& d) { return Chem(d).Search_ChemDB() && Chem(d).CompareFields() && Shell().EntryMatchesRecord; },
    [](QDialog& d) { return Chem(d).cmdCPOK; },
    [](QDialog& d) { return Chem(d).cmdSave; },
};

const NoValueSide kHouseExchange{
    "house", "House Properties", "HouseName", "R1_Ex_AirToAC", QStringLiteral("Bungalow"),
    [] { return std::unique_ptr<QDialog>(new frmHouseProp); },
    [](QDialog& d) { return House(d).txtAirEx[0]; },
    [](QDialog& d) { return House(d).Search_HouseDB() && House(d).CompareFields() && Shell().EntryMatchesRecord; },
    [](QDialog& d) { return House(d).cmdHP_OK; },
    [](QDialog& d) { return House(d).cmdSave; },
};

class TypedAgainstNoValue : public ::testing::TestWithParam<const NoValueSide*> {
protected:
    void SetUp() override
    {
        PrepareDialogState(db.path());
        AddOk(HouseTable(db.path()), DistinctHouse(QStringLiteral("Bungalow"), 1));
        SetModalRunner([this](QDialog* dialog) {
            opened << dialog->windowTitle();
            if (auto* clarify = qobject_cast<frmdbClarify*>(dialog))
                return WorkClarification(clarify);
            if (auto* chem = dynamic_cast<frmConfirmChem*>(dialog))
                chem->cmdDB_OK->click();
            else if (auto* house = dynamic_cast<frmConfirmHouse*>(dialog))
                house->cmdOK->click();
            else
                ADD_FAILURE() << "unexpected dialog " << dialog->windowTitle().toStdString();
            return dialog->result();
        });
    }
    void TearDown() override { SetModalRunner({}); }

    std::unique_ptr<QDialog> Open()
    {
        auto dialog = side.open();
        dialog->show();
        auto* names = dialog->findChild<NameBox*>();
        names->Pick(names->findText(side.record));
        return dialog;
    }
    // Another program empties the field.
    void EmptyField() const
    {
        db.Sql(QStringLiteral("UPDATE \"%1\" SET \"%2\" = NULL WHERE \"%3\" = '%4';")
                   .arg(QLatin1String(side.table), QLatin1String(side.field), QLatin1String(side.nameField),
                        side.record));
    }
    // The field in the file: its type, then its value.
    QString Stored() const
    {
        return db.Sql(QStringLiteral("SELECT typeof(\"%1\") || ':' || ifnull(\"%1\", '') FROM \"%2\" WHERE \"%3\" = '%4';")
                          .arg(QLatin1String(side.field), QLatin1String(side.table), QLatin1String(side.nameField),
                               side.record));
    }

    const NoValueSide& side = *GetParam();
    const TempDatabase db{true};
    QStringList opened;
};

INSTANTIATE_TEST_SUITE_P(Dialogs, TypedAgainstNoValue, ::testing::Values(&kChemicalMeltingPoint, &kHouseExchange),
                         [](const ::testing::TestParamInfo<const NoValueSide*>& info) {
                             return std::string(info.param->name);
                         });

TEST_P(TypedAgainstNoValue, IsADifferenceThatOkAsksAboutSaveClarifiesAndChangeStores)
{
    struct Case {
        QString typed;
        bool differs;
        QString stored;  // afterwards, by CHANGE
    };
    const Case cases[] = {
        {QString(), false, QStringLiteral("null:")},
        {QStringLiteral("80"), true, QStringLiteral("real:80.0")},
        {QStringLiteral("0"), true, QStringLiteral("real:0.0")},  // a value, though it reads as 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        EmptyField();
        auto dialog = Open();
        QLineEdit* box = side.box(*dialog);
        ASSERT_EQ(box->text(), QString());
        box->setText(c.typed);
        EXPECT_EQ(side.matches(*dialog), !c.differs);
        if (!c.differs) {
            // Nothing to store: Save stops at the empty box's check.
            ScriptedMessages messages;
            side.save(*dialog)->click();
            ASSERT_EQ(messages.Asked().size(), 1u);
            EXPECT_EQ(messages.Asked().front().title, Shell().IncompleteFieldTitle);
            EXPECT_TRUE(opened.isEmpty());
            EXPECT_EQ(box->text(), QString());
            EXPECT_EQ(Stored(), c.stored);
            continue;
        }
        {
            // OK asks; Cancel keeps the dialog with the value typed.
            ScriptedMessages messages{MsgResult::Cancel};
            side.ok(*dialog)->click();
            ASSERT_EQ(messages.Asked().size(), 1u);
            EXPECT_EQ(messages.Asked().front().title, Shell().UnsavedInfoTitle);
            EXPECT_EQ(messages.Asked().front().prompt, Shell().ContinueUnsavedPrompt);
            EXPECT_TRUE(dialog->isVisible());
            EXPECT_EQ(box->text(), c.typed);
        }
        ScriptedMessages messages;
        opened.clear();
        side.save(*dialog)->click();
        EXPECT_TRUE(messages.Asked().empty()) << messages.Asked().front().prompt.toStdString();
        EXPECT_EQ(opened, (QStringList{QStringLiteral("Database Operation Clarification"), QStringLiteral("Database Change")}));
        EXPECT_EQ(Stored(), c.stored);
        EXPECT_EQ(box->text(), c.typed);
        // The value is stored: OK goes on at once.
        side.ok(*dialog)->click();
        EXPECT_TRUE(messages.Asked().empty());
        EXPECT_FALSE(dialog->isVisible());
    }
}

// A stored bathroom shows as the house dialog reads it: without a value or
// 0 as "No", 1 as "Yes", and a 2 that another program wrote as "Yes". The
// choice is compared as it is shown: the other one is a difference, which OK
// asks about and CHANGE stores.
TEST(StoredBathroom, ShowsAsReadAndTheOtherChoiceIsADifferenceThatChangeStores)
{
    const struct {
        const char* stored;  // as another program wrote it
        int shown;           // the option shown
        const char* written;  // Bathroom after CHANGE to the other option
    } cases[] = {
        {"NULL", 0, "1"},
        {"0", 0, "1"},
        {"1", 1, "0"},
        {"2", 1, "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        CaseSetup setup(Schema::Current);
        AddOk(HouseTable(setup.db.path()), DistinctHouse(QStringLiteral("Bungalow"), 1));
        setup.db.Sql(QStringLiteral("UPDATE \"House Properties\" SET Bathroom = %1 WHERE HouseName = 'Bungalow';")
                         .arg(QLatin1String(c.stored)));
        QStringList opened;
        SetModalRunner([&opened](QDialog* dialog) {
            opened << dialog->windowTitle();
            if (qobject_cast<frmdbClarify*>(dialog))
                return WorkClarification(dialog);
            if (auto* house = dynamic_cast<frmConfirmHouse*>(dialog))
                house->cmdOK->click();
            else
                ADD_FAILURE() << "unexpected dialog " << dialog->windowTitle().toStdString();
            return dialog->result();
        });
        frmHouseProp form;
        form.show();
        form.cboHouseName->Pick(form.cboHouseName->findText(QStringLiteral("Bungalow")));
        ASSERT_TRUE(form.optBath[c.shown]->isChecked());
        form.Search_HouseDB();
        form.CompareFields();
        EXPECT_TRUE(Shell().EntryMatchesRecord);

        const int other = 1 - c.shown;
        form.optBath[other]->setChecked(true);
        form.Search_HouseDB();
        form.CompareFields();
        EXPECT_FALSE(Shell().EntryMatchesRecord);
        {
            ScriptedMessages messages{MsgResult::Cancel};
            form.cmdHP_OK->click();
            ASSERT_EQ(messages.Asked().size(), 1u);
            EXPECT_EQ(messages.Asked().front().prompt, Shell().ContinueUnsavedPrompt);
            EXPECT_TRUE(form.isVisible());
        }

        // Save: not "already exists", but the clarification, and CHANGE
        // stores the choice shown.
        form.cmdSave->click();
        EXPECT_TRUE(setup.messages.Asked().empty());
        EXPECT_EQ(opened, (QStringList{QStringLiteral("Database Operation Clarification"),
                                       QStringLiteral("Database Change")}));
        EXPECT_EQ(setup.db.Sql("SELECT Bathroom FROM \"House Properties\" WHERE HouseName = 'Bungalow';"),
                  QLatin1String(c.written));
        EXPECT_TRUE(form.optBath[other]->isChecked());
        form.Search_HouseDB();
        form.CompareFields();
        EXPECT_TRUE(Shell().EntryMatchesRecord);
    }
}

// The deletion's confirmation and the reload after a deletion show a stored
// bathroom as a pick of the house does: a 2 that another program wrote reads
// "Yes" there too, not the "No" the frame or the option had before.
TEST(StoredBathroom, TheDeletionAndTheReloadShowItAsAPickDoes)
{
    const struct {
        const char* stored;  // the first house's, as another program wrote it
        const char* confirmed;  // lblOptBath of its deletion
        int reloaded;  // the option shown once the second house is deleted
    } cases[] = {
        {"NULL", "No", 0},
        {"0", "No", 0},
        {"1", "Yes", 1},
        {"2", "Yes", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        CaseSetup setup(Schema::Current);
        AddOk(HouseTable(setup.db.path()), DistinctHouse(QStringLiteral("Aardvark"), 1));
        AddOk(HouseTable(setup.db.path()), DistinctHouse(QStringLiteral("Bungalow"), 2));
        // Aardvark and the table's first house, which a reload after a
        // deletion loads, hold the bathroom under test.
        setup.db.Sql(QStringLiteral("UPDATE \"House Properties\" SET Bathroom = %1 WHERE HouseName = 'Aardvark' "
                                    "OR rowid = (SELECT min(rowid) FROM \"House Properties\");"
                                    "UPDATE \"House Properties\" SET Bathroom = 0 WHERE HouseName = 'Bungalow';")
                         .arg(QLatin1String(c.stored)));
        const QString first =
            setup.db.Sql("SELECT HouseName FROM \"House Properties\" ORDER BY rowid LIMIT 1;");
        frmHouseProp form;
        form.show();

        QString confirmed;
        SetModalRunner([&confirmed](QDialog* dialog) {
            auto* house = dynamic_cast<frmConfirmHouse*>(dialog);
            if (!house) {
                ADD_FAILURE() << "unexpected dialog " << dialog->windowTitle().toStdString();
                return dialog->result();
            }
            confirmed = house->lblOptBath->text();
            house->cmdCancel->click();
            return dialog->result();
        });
        form.cboHouseName->Pick(form.cboHouseName->findText(QStringLiteral("Aardvark")));
        form.cmdDBDel->click();
        EXPECT_EQ(confirmed, QLatin1String(c.confirmed));

        // Bungalow deleted: the first stored house is loaded in its place.
        SetModalRunner([](QDialog* dialog) {
            if (auto* house = dynamic_cast<frmConfirmHouse*>(dialog))
                house->cmdOK->click();
            return dialog->result();
        });
        form.cboHouseName->Pick(form.cboHouseName->findText(QStringLiteral("Bungalow")));
        ASSERT_TRUE(form.optBath[0]->isChecked());
        form.cmdDBDel->click();
        ASSERT_EQ(form.cboHouseName->currentText(), first);
        EXPECT_TRUE(form.optBath[c.reloaded]->isChecked());
        form.Search_HouseDB();
        form.CompareFields();
        EXPECT_TRUE(Shell().EntryMatchesRecord);
        EXPECT_TRUE(setup.messages.Asked().empty());
    }
}

}  // namespace
}  // namespace dwello::testing
