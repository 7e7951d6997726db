// Fields that a write leaves out (the options a chemical does not use, the
// room blocks beyond a house's room count) hold no value and come back as
// empty boxes; a database file made before a field could hold no value keeps
// opening, reading and taking additions, its left-out fields holding 0.
#include "chemical/frmChemProp.h"
#include "chemical/frmConfirmChem.h"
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

}  // namespace
}  // namespace dwello::testing
