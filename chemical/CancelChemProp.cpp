#include "chemical/CancelChemProp.h"

#include "chemical/frmChemProp.h"
#include "shell/AppState.h"
#include "shell/DatabaseFlow.h"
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
    o.OrigMolMass = f.txtMolMass->text();
    o.OrigMolVol = f.txtMolVol->text();
    o.OrigDataTemp = f.txtDataTemp->text();
    for (int i = 0; i < 5; ++i)
        o.OrigHL[i] = f.txtHL[i]->text();
    for (int i = 0; i < 5; ++i)
        o.OrigHLNegligible[i] = static_cast<std::int16_t>(f.chkHL[i]->Value());
    o.OrigLogKow = f.txtKow->text();
    o.OrigWatSol = f.txtKaw[2]->text();
    o.OrigVapPress = f.txtKaw[3]->text();
    o.OrigMeltPt = f.txtKaw[4]->text();
    o.OrigLogKoa = f.txtKoa->text();
    o.OrigKaw = f.txtKaw[0]->text();
    o.OrigHenry = f.txtKaw[1]->text();
    o.OrigPartition = f.SelectedPart().value_or(-1);
    o.OrigKawOption = f.SelectedKaw().value_or(-1);
    o.OrigSavedHalfLifeText = f.SavedHalfLifeText;
    o.OrigRow = f.dBChemData.HeldRow();
}

std::optional<int> Option(int kept)
{
    return kept >= 0 ? std::optional<int>(kept) : std::nullopt;
}

void Restore(frmChemProp& f)
{
    const ChemOriginals& o = Originals();
    // The data control stands on the record the kept entries came from,
    // else on the first record with exactly the kept name, or past the last
    // one. A table that cannot be read says nothing of where that record
    // is: the data control then stays where it was (every later user looks
    // the name up again before reading).
    const ChemicalTable table = f.dBChemData.Table();
    const auto entries = table.loadEntries();
    if (entries.ok())
        f.dBChemData.CurrentRow = db::findExactName(entries.value, o.OrigChemName);
    f.dBChemData.Loaded = RecordOfKeptEntries(table, f.dBChemData.Loaded, o.OrigRow);
    if (f.dBChemData.Loaded)
        f.dBChemData.CurrentRow = f.dBChemData.Loaded->row;

    f.ShowName(o.OrigChemName, o.OrigRow);
    SetFieldText(f.txtMolMass, o.OrigMolMass);
    SetFieldText(f.txtMolVol, o.OrigMolVol);
    SetFieldText(f.txtDataTemp, o.OrigDataTemp);
    for (int i = 0; i < 5; ++i)
        SetFieldText(f.txtHL[i], o.OrigHL[i]);
    // After the texts, whose change handling ticks the boxes by itself.
    for (int i = 0; i < 5; ++i)
        f.chkHL[i]->setValue(static_cast<std::uint8_t>(o.OrigHLNegligible[i]));
    SetFieldText(f.txtKow, o.OrigLogKow);
    SetFieldText(f.txtKaw[2], o.OrigWatSol);
    SetFieldText(f.txtKaw[3], o.OrigVapPress);
    SetFieldText(f.txtKaw[4], o.OrigMeltPt);
    SetFieldText(f.txtKoa, o.OrigLogKoa);
    SetFieldText(f.txtKaw[0], o.OrigKaw);
    SetFieldText(f.txtKaw[1], o.OrigHenry);
    // Chosen as a click chooses, so the frames and the enabled boxes follow.
    f.SelectPart(Option(o.OrigPartition));
    f.SelectKaw(Option(o.OrigKawOption));
    // Last: the half-life texts written above have set them again.
    f.SavedHalfLifeText = o.OrigSavedHalfLifeText;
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
