#include "chemical/CancelChemProp.h"

#include "shell/DialogBits.h"
#include "chemical/frmChemProp.h"
#include "shell/AppState.h"
#include "shell/NorvCheckBox.h"
#include "shell/NumericCheck.h"
#include "shell/UiHelpers.h"

#include <QComboBox>
#include <QLineEdit>

namespace dwello {

namespace {

ChemOriginals& Originals()
{
    static ChemOriginals originals;
    return originals;
}

void Keep(const frmChemProp& f)
{
    ChemOriginals& o = Originals();
    o.OrigChemName = f.cboChemName->currentText();
    o.OrigMolMass = Val(f.txtMolMass->text());
    o.OrigMolVol = Val(f.txtMolVol->text());
    o.OrigDataTemp = Val(f.txtDataTemp->text());
    for (int i = 0; i < 5; ++i)
        o.OrigHL[i] = Val(f.txtHL[i]->text());
    for (int i = 0; i < 5; ++i)
        o.OrigHLNegligible[i] = static_cast<std::int16_t>(f.chkHL[i]->Value());
    o.OrigLogKow = Val(f.txtKow->text());
    o.OrigWatSol = Val(f.txtKaw[2]->text());
    o.OrigVapPress = Val(f.txtKaw[3]->text());
    o.OrigMeltPt = Val(f.txtKaw[4]->text());
    o.OrigLogKoa = Val(f.txtKoa->text());
    o.OrigKaw = Val(f.txtKaw[0]->text());
    o.OrigHenry = Val(f.txtKaw[1]->text());
    o.OrigPartition = f.SelectedPart().value_or(-1);
    o.OrigKawOption = f.SelectedKaw().value_or(-1);
}

void Restore(frmChemProp& f)
{
    const ChemOriginals& o = Originals();
    // The data control stands on the first record with exactly the kept
    // name, or past the last one.
    const auto entries = f.dBChemData.Table().loadEntries();
    f.dBChemData.CurrentRow =
        entries.ok() ? db::findExactName(entries.value, o.OrigChemName) : std::nullopt;

    f.ShowName(o.OrigChemName);
    f.txtMolMass->setText(NumberText(o.OrigMolMass));
    f.txtMolVol->setText(NumberText(o.OrigMolVol));
    f.txtDataTemp->setText(NumberText(o.OrigDataTemp));
    for (int i = 0; i < 5; ++i)
        f.txtHL[i]->setText(NumberText(o.OrigHL[i]));
    // After the texts, whose change handling ticks the boxes by itself.
    for (int i = 0; i < 5; ++i)
        f.chkHL[i]->setValue(static_cast<std::uint8_t>(o.OrigHLNegligible[i]));
    f.txtKow->setText(NumberText(o.OrigLogKow));
    f.txtKaw[2]->setText(NumberText(o.OrigWatSol));
    f.txtKaw[3]->setText(NumberText(o.OrigVapPress));
    f.txtKaw[4]->setText(NumberText(o.OrigMeltPt));
    f.txtKoa->setText(NumberText(o.OrigLogKoa));
    f.txtKaw[0]->setText(NumberText(o.OrigKaw));
    f.txtKaw[1]->setText(NumberText(o.OrigHenry));
    if (o.OrigPartition >= 0)
        f.SelectPart(o.OrigPartition);
    if (o.OrigKawOption >= 0)
        f.SelectKaw(o.OrigKawOption);
}

}  // namespace

void CancelChemProp(frmChemProp& dialog)
{
    SimState& s = State();
    if (s.TakeOriginals.value_or(false)) {
        Keep(dialog);
        s.TakeOriginals = false;
    } else if (s.RestoreOriginals) {
        SetHourglass();
        Restore(dialog);
        s.RestoreOriginals = false;
        SetDefaultPointer();
    }
}

const ChemOriginals& ChemicalOriginals()
{
    return Originals();
}

}  // namespace dwello
