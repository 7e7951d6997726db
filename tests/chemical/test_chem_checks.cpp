// The field checks of the chemical dialog: the first bad field in the fixed
// order is reported with its title and prompt, emptied or not, highlighted
// and given the focus.
#include "tests/chemical/ChemDialogFixture.h"

#include "shell/NumericCheck.h"

namespace dwello {
namespace {

using testing::ChemDialogTest;

// Names the dialog fields that a case can set or expect to fail. Widget turns each name into the
// widget the dialog owns, so one case table can reach the name combo box, the single boxes and the
// indexed half-life and air-water arrays alike.
enum class Box { Name, MolMass, MolVol, DataTemp, HL0, HL2, Koa, Kow, Kaw0, Kaw1, Kaw2, Kaw3, Kaw4 };

// One row of the table. setup runs on the dialog after it is reset to Naphthalene's stored values.
// An empty failing means the checks must pass without any message; otherwise exactly one message
// must name that field.
struct CheckCase {
    const char* what;
    std::function<void(frmChemProp&)> setup;
    std::optional<Box> failing;  // empty: the check passes
    QString title;
    QString prompt;  // empty: not compared
    // False where the field is already empty before the check, so the expectation becomes its
    // unchanged text rather than an emptied one.
    bool cleared = true;
    // Style that the single message must carry; no row overrides this default.
    int style = 64;
};

// The switch covers every enumerator, so the trailing null is returned only for a value outside
// the enum.
QWidget* Widget(frmChemProp& d, Box box)
{
    switch (box) {
    case Box::Name: return d.cboChemName;
    case Box::MolMass: return d.txtMolMass;
    case Box::MolVol: return d.txtMolVol;
    case Box::DataTemp: return d.txtDataTemp;
    case Box::HL0: return d.txtHL[0];
    case Box::HL2: return d.txtHL[2];
    case Box::Koa: return d.txtKoa;
    case Box::Kow: return d.txtKow;
    case Box::Kaw0: return d.txtKaw[0];
    case Box::Kaw1: return d.txtKaw[1];
    case Box::Kaw2: return d.txtKaw[2];
    case Box::Kaw3: return d.txtKaw[3];
    case Box::Kaw4: return d.txtKaw[4];
    }
    return nullptr;
}

// Builds a setup that writes one field through SetFieldText, which serves the combo box as well as
// the line edits. box and text are captured by value so the lambda outlives this call.
auto Set(Box box, QString text)
{
    return [box, text](frmChemProp& d) {
        SetFieldText(Widget(d, box), text);
    };
}

// The third air-water option with valid values, then `box` set to `text`.
auto ThirdOption(std::optional<Box> box = std::nullopt, QString text = {})
{
    // Fills all three boxes of the option with valid values before the optional override, so only
    // the named box can fail. For example, ThirdOption(Box::Kaw3, "-1") keeps 0.5 and 80 and
    // leaves vapour pressure as the first bad field.
    return [box, text](frmChemProp& d) {
        d.SelectKaw(2);
        d.txtKaw[2]->setText("0.5");
        d.txtKaw[3]->setText("2");
        d.txtKaw[4]->setText("80");
        // Without a box the lambda yields the valid third-option case.
        if (box)
            SetFieldText(Widget(d, *box), text);
    };
}

TEST_F(ChemDialogTest, FieldChecksReportTheFirstBadField)
{
    const ShellState& m = Shell();
    // 300 characters with the slash at index 280, so the name check must scan the whole text and
    // not only a prefix.
    const QString longName = QString(280, u'x') + "/" + QString(20, u'y');
    // Rows give what, setup, failing field, title, prompt and optionally cleared. An empty prompt
    // is left uncompared, as in the temperature rows.
    const std::vector<CheckCase> cases = {
        {"valid entry", [](frmChemProp&) {}, std::nullopt, {}, {}},
        {"empty name", Set(Box::Name, ""), Box::Name, "Incomplete Field", m.FieldIncompletePrompt, false},
        {"blank name", Set(Box::Name, "   "), Box::Name, "Incomplete Field", m.FieldIncompletePrompt},
        {"leading blanks pass", Set(Box::Name, "  Naph"), std::nullopt, {}, {}},
        {"slash in name", Set(Box::Name, "a/b"), Box::Name, "Invalid Entry", m.NameCharsPrompt},
        {"slash late in a long name", Set(Box::Name, longName), Box::Name, "Invalid Entry", m.NameCharsPrompt},
        {"long name without slash", Set(Box::Name, QString(300, u'n')), std::nullopt, {}, {}},
        {"empty molar mass", Set(Box::MolMass, ""), Box::MolMass, "Incomplete Field", m.FieldIncompletePrompt, false},
        {"letters", Set(Box::MolMass, "abc"), Box::MolMass, "Non-numeric", m.FieldNonNumericPrompt},
        {"blanks only", Set(Box::MolMass, "  "), Box::MolMass, "Non-numeric", m.FieldNonNumericPrompt},
        {"comma", Set(Box::MolMass, "12,5"), Box::MolMass, "Non-numeric",
         m.FieldNonNumericPrompt + "\r\n" + m.DecimalPointPrompt},
        {"parentheses", Set(Box::MolMass, "(3)"), Box::MolMass, "Non-numeric", m.FieldNonNumericPrompt},
        {"exponent 400", Set(Box::MolMass, "1e400"), Box::MolMass, "Outside Reasonable Bounds", m.ExponentTooLargePrompt},
        {"below 3e-38", Set(Box::MolMass, "2.9e-38"), Box::MolMass, "Outside Reasonable Bounds", m.ExponentTooLargePrompt},
        {"exactly 3e-38", Set(Box::MolMass, "3e-38"), std::nullopt, {}, {}},
        {"exactly 3e+38", Set(Box::MolMass, "3e+38"), std::nullopt, {}, {}},
        {"zero molar mass", Set(Box::MolMass, "0"), Box::MolMass, "Zero Not Permitted", m.FieldZeroPrompt},
        {"negative molar mass", Set(Box::MolMass, "-5"), Box::MolMass, "Negative Value Detected", m.FieldNegativePrompt},
        {"empty molar volume", Set(Box::MolVol, ""), Box::MolVol, "Incomplete Field", m.FieldIncompletePrompt, false},
        {"zero molar volume", Set(Box::MolVol, "0"), Box::MolVol, "Zero Not Permitted", m.FieldZeroPrompt},
        {"negative molar volume", Set(Box::MolVol, "-1"), Box::MolVol, "Negative Value Detected", m.FieldNegativePrompt},
        {"huge molar volume", Set(Box::MolVol, "1e999"), Box::MolVol, "Outside Reasonable Bounds", m.ExponentTooLargePrompt},
        {"temperature zero passes", Set(Box::DataTemp, "0"), std::nullopt, {}, {}},
        {"temperature -273 passes", Set(Box::DataTemp, "-273"), std::nullopt, {}, {}},
        {"absolute zero", Set(Box::DataTemp, "-273.15"), Box::DataTemp, "Outside Reasonable Bounds", {}},
        {"below absolute zero", Set(Box::DataTemp, "-300"), Box::DataTemp, "Outside Reasonable Bounds", {}},
        {"negative half-life", Set(Box::HL0, "-1"), Box::HL0, "Negative Value Detected", m.FieldNegativePrompt},
        {"zero half-life", Set(Box::HL2, "0"), Box::HL2, "Negative Value Detected", m.NoDegradationPrompt},
        {"negligible half-life passes", Set(Box::HL2, "1.00E+11"), std::nullopt, {}, {}},
        {"log Koa 12 passes", Set(Box::Koa, "12"), std::nullopt, {}, {}},
        {"log Koa -3 passes", Set(Box::Koa, "-3"), std::nullopt, {}, {}},
        {"log Koa above 12", Set(Box::Koa, "12.01"), Box::Koa, "Outside Reasonable Bounds", m.LogKowBoundsPrompt},
        {"log Koa below -3", Set(Box::Koa, "-3.01"), Box::Koa, "Outside Reasonable Bounds", m.LogKowBoundsPrompt},
        {"log Kow not tested under log Koa", Set(Box::Kow, "letters"), std::nullopt, {}, {}},
        {"log Kow under its option",
         [](frmChemProp& d) { d.SelectPart(1); d.txtKow->setText("13"); },
         Box::Kow, "Outside Reasonable Bounds", m.LogKowBoundsPrompt},
        {"zero Kaw", Set(Box::Kaw0, "0"), Box::Kaw0, "Zero Not Permitted", m.FieldZeroPrompt},
        {"negative Kaw", Set(Box::Kaw0, "-0.1"), Box::Kaw0, "Negative Value Detected", m.FieldNegativePrompt},
        {"Henry not tested under Kaw", Set(Box::Kaw1, "bad"), std::nullopt, {}, {}},
        {"zero Henry",
         [](frmChemProp& d) { d.SelectKaw(1); d.txtKaw[1]->setText("0"); },
         Box::Kaw1, "Zero Not Permitted", m.FieldZeroPrompt},
        {"negative Henry",
         [](frmChemProp& d) { d.SelectKaw(1); d.txtKaw[1]->setText("-2"); },
         Box::Kaw1, "Negative Value Detected", m.FieldNegativePrompt},
        {"third option valid", ThirdOption(), std::nullopt, {}, {}},
        {"third option negative melting point passes", ThirdOption(Box::Kaw4, "-50"), std::nullopt, {}, {}},
        {"zero water solubility", ThirdOption(Box::Kaw2, "0"), Box::Kaw2, "Zero Not Permitted", m.FieldZeroPrompt},
        {"negative vapour pressure", ThirdOption(Box::Kaw3, "-1"), Box::Kaw3, "Negative Value Detected", m.FieldNegativePrompt},
        {"empty melting point before negative solubility",
         [](frmChemProp& d) { ThirdOption(Box::Kaw2, "-1")(d); d.txtKaw[4]->clear(); },
         Box::Kaw4, "Incomplete Field", m.FieldIncompletePrompt, false},
        {"only the first of several bad fields",
         [](frmChemProp& d) { d.txtMolMass->setText("x"); d.txtHL[0]->setText("-1"); },
         Box::MolMass, "Non-numeric", m.FieldNonNumericPrompt},
    };
    // The zero half-life box uses the information style, which is 64 as well.
    Open();
    // All cases share one open dialog, so each iteration must first restore a known, valid state.
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Reloads Naphthalene's stored values, which pass every check. The highlights of the
        // previous case are then removed so the highlight expectation sees only this case's field.
        Pick("Naphthalene");
        for (QWidget* w : dlg->findChildren<QWidget*>())
            ClearHighlight(w);
        // A previous setup may have typed another name; setting it again makes the name valid
        // whatever Pick left in the edit text.
        dlg->cboChemName->setEditText("Naphthalene");
        c.setup(*dlg);
        // Kept to show that a failure in molar mass leaves later fields untouched.
        const QString halfLife0Before = dlg->txtHL[0]->text();
        QWidget* failing = c.failing ? Widget(*dlg, *c.failing) : nullptr;
        // The failing field's text before the check, for rows whose field must keep it.
        const QString before = failing ? FieldText(failing) : QString();

        // Collects the message boxes the check raises; Asked returns them in order with title,
        // prompt and style.
        ScriptedMessages script;
        // Cleared first so that a set flag can only come from this call.
        Shell().FieldError = false;
        dlg->CheckFields();

        if (!c.failing) {
            EXPECT_FALSE(Shell().FieldError);
            EXPECT_TRUE(script.Asked().empty());
            continue;
        }
        EXPECT_TRUE(Shell().FieldError);
        // Exactly one message: the checks stop at the first bad field, as the row with two bad
        // fields shows.
        ASSERT_EQ(script.Asked().size(), 1u);
        EXPECT_EQ(script.Asked()[0].title, c.title);
        if (!c.prompt.isEmpty()) {
            EXPECT_EQ(script.Asked()[0].prompt, c.prompt);
        }
        EXPECT_EQ(script.Asked()[0].style, c.style);
        // Failing fields end up empty unless the row says otherwise; in that case they must equal
        // their text before the check.
        EXPECT_EQ(FieldText(failing), c.cleared ? QString() : before);
        EXPECT_TRUE(IsHighlighted(failing));
        QWidget* focus = QApplication::focusWidget();
        // The focus may land on a child of the failing widget, such as the editable combo box's
        // own line edit.
        EXPECT_TRUE(focus == failing || focus->parentWidget() == failing);
        // Later fields keep their texts.
        if (*c.failing == Box::MolMass) {
            EXPECT_EQ(dlg->txtHL[0]->text(), halfLife0Before);
        }
    }
}

}  // namespace
}  // namespace dwello
