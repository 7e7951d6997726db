// The house dialog's methods over its entries: the field checks, the
// assignment to the simulation state, and the search, load and comparison of
// the stored house.
#include "house/frmHouseProp.h"

#include "shell/DialogBits.h"
#include "shell/DatabaseFlow.h"
#include "shell/AppState.h"
#include "shell/Format.h"
#include "shell/NorvCheckBox.h"
#include "shell/NumericCheck.h"
#include "shell/UiHelpers.h"
#include "shell/WindowKeys.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

#include <algorithm>
#include <cmath>

namespace dwello {
namespace {

// Every numeric box of the house dialog runs the character test; zero is
// refused except where a box permits it.
constexpr NumericCheckOptions kNonZero{true, true, false, 0};
constexpr NumericCheckOptions kZeroPermitted{true, true, true, 0};

double ValueOf(const QLineEdit* box)
{
    return Val(box->text());
}

// The rooms the boxes hold, for the loops over the rooms present.
int PresentRooms()
{
    return std::clamp<int>(State().RoomCount, 0, RoomSlots);
}

}  // namespace

// ---------------------------------------------------------------------------
// Field checks

void frmHouseProp::CheckFieldsEmpty()
{
    SetHourglass();
    HouseNameEmpty = cboHouseName->currentText().isEmpty();
    SetDefaultPointer();
}

bool frmHouseProp::CheckHouseName()
{
    const ShellState& m = Shell();
    switch (JudgeName(cboHouseName->currentText())) {
    case NameFault::None:
        return true;
    case NameFault::Empty:
        FailField(cboHouseName, m.IncompleteFieldTitle, m.FieldIncompletePrompt, m.FieldCheckStyle, false);
        SetDefaultPointer();
        return false;
    case NameFault::Blank:
        FailField(cboHouseName, m.IncompleteFieldTitle, m.FieldIncompletePrompt, m.FieldCheckStyle, true);
        return false;
    case NameFault::Slash:
        FailField(cboHouseName, m.InvalidEntryTitle, m.NameCharsPrompt, m.FieldCheckStyle, true);
        return false;
    }
    return false;
}

bool frmHouseProp::CheckRoomCount()
{
    if (!CheckNumericField(cboNumRooms, kNonZero))
        return false;
    const double count = Shell().CheckedValue;
    if (count == 1 || count == 2 || count == 3)
        return true;
    FailField(cboNumRooms, QStringLiteral("Room Limit"),
              QStringLiteral("A maximum of only three rooms is permitted."), QStringLiteral("64"), false);
    return false;
}

void frmHouseProp::CheckFields()
{
    if (!CheckHouseName() || !CheckRoomCount())
        return;
    const int rooms = static_cast<int>(Shell().CheckedValue);

    for (int r = 0; r < rooms; ++r) {
        SSTab1->setCurrentIndex(r);
        if (!CheckNumericField(txtArea[r], kNonZero) || !CheckNumericField(txtHeight[r], kNonZero))
            return;
        for (int k = 0; k < 3; ++k) {
            if (!CheckNumericField(txtQLLArea[3 * r + k], kNonZero)
                || !CheckNumericField(txtTheta[3 * r + k], kNonZero))
                return;
            if (k < 2
                && (!CheckNumericField(txtDustArea[2 * r + k], kNonZero)
                    || !CheckNumericField(txtDustLoad[2 * r + k], kZeroPermitted)))
                return;
        }
        if (!CheckNumericField(txtAirEx[2 * r], kZeroPermitted)
            || !CheckNumericField(txtAirEx[2 * r + 1], kZeroPermitted))
            return;
    }

    SSTab1->setCurrentIndex(RoomSlots);
    for (QLineEdit* box : txtMTC)
        if (!CheckNumericField(box, kNonZero))
            return;
    for (QLineEdit* box : txtDens)
        if (!CheckNumericField(box, kNonZero))
            return;
    if (!CheckNumericField(txtRoomTemp, kNonZero) || !CheckNumericField(txtVolFract, kNonZero))
        return;
    if (Shell().CheckedValue >= 1) {
        const ShellState& m = Shell();
        FailField(txtVolFract, m.OutsideBoundsTitle, m.FractionBoundsPrompt, m.FieldCheckStyle, true);
    }
}

// ---------------------------------------------------------------------------
// Assignment

void frmHouseProp::AssignValues()
{
    using namespace Compartment;
    SimState& s = State();
    s.SimHouseName = cboHouseName->currentText().toStdString();
    // Rounded to the nearest whole number, a half to the even neighbour.
    s.RoomCount = static_cast<std::int16_t>(std::nearbyint(Val(cboNumRooms->currentText())));
    s.HasBathroom = !optBath[0]->isChecked();

    const int rooms = PresentRooms();
    for (int r = 0; r < rooms; ++r) {
        s.CompArea[Air][r] = ValueOf(txtArea[r]);
        s.RoomHeight[r] = ValueOf(txtHeight[r]);
        for (int k = 0; k < 3; ++k) {
            const int i = 3 * r + k;
            s.SurfaceNegligible[i] = chkSurface[i]->Value() == 1;
            // A ticked film is the negligible film that a click on its box
            // makes, however the box came to be ticked: the derivation gives
            // it the negligible volume, and its area, which sets its exchange
            // with the air, is the negligible value too. A film ticked by its
            // thickness alone would otherwise trade over the area still typed
            // while holding next to nothing: faster than any time step.
            s.CompArea[k + 2][r] = s.SurfaceNegligible[i] ? NegligibleValue : ValueOf(txtQLLArea[i]);
            s.QLLThick[k + 2][r] = ValueOf(txtTheta[i]);
            if (k < 2) {
                const int j = 2 * r + k;
                s.DustLoad[k + 2][r] = ValueOf(txtDustLoad[j]);
                s.DustArea[k + 2][r] = static_cast<float>(ValueOf(txtDustArea[j]));
                s.DustNegligible[j] = chkDust[j]->Value() == 1;
            }
        }
        const double toCirculator = ValueOf(txtAirEx[2 * r]);
        s.AirExchRate[Air][AirCirculator][r] = toCirculator;
        s.AirExchRate[AirCirculator][Air][r] = toCirculator;
        const double toOutdoor = ValueOf(txtAirEx[2 * r + 1]);
        s.AirExchRate[Air][Outdoor][r] = toOutdoor;
        s.AirExchRate[Outdoor][Air][r] = toOutdoor;
    }

    for (int i = 0; i < 4; ++i)
        s.MassTransCoef[Air + i] = ValueOf(txtMTC[i]);

    s.PhaseDensity[Air][Phase::Particulate] = ValueOf(txtDens[0]);
    s.PhaseDensity[SoftSurfaces][Phase::SoftFilm] = ValueOf(txtDens[1]);
    s.PhaseDensity[HardSurfaces][Phase::HardFilm] = ValueOf(txtDens[2]);
    for (int r = 0; r < rooms; ++r) {
        s.BulkDensity[Wallboard][r] = ValueOf(txtDens[3]);
        s.PhaseVolFract[Air][Phase::Particulate][r] = ValueOf(txtVolFract);
    }
    s.RoomTemp = ValueOf(txtRoomTemp);
}

// ---------------------------------------------------------------------------
// The stored house

bool frmHouseProp::Search_HouseDB()
{
    Shell().HouseInDatabase = false;
    SetHourglass();
    const auto found = HouseData().find(cboHouseName->currentText(), HeldRow());
    // A table that cannot be read is no table without the name: the search
    // has no answer, and the current record stays. Nor is a name that stands
    // for several houses and none of them the one the entries came from.
    const bool read = ReadSucceededElseReport(found.status, isVisible() ? this : parentWidget());
    if (read) {
        currentRecord_ = found.value;
        Shell().HouseInDatabase = found.value.has_value();
    }
    SetDefaultPointer();
    return read;
}

void frmHouseProp::LoadRoomFields(int room, const StoredHouse& house)
{
    for (int f = 0; f < RoomField::Count; ++f)
        SetFieldText(RoomBox(room, f), StoredText(house.Rooms[room][f]));
    // Also where a loaded text equals the one shown, which raises no change.
    TickNegligibleBoxes(room);
}

void frmHouseProp::TickNegligibleBoxes(int r)
{
    for (int k = 0; k < 3; ++k)
        chkSurface[3 * r + k]->setValue(ReadsNegligible(txtTheta[3 * r + k]) ? 1 : 0);
    for (int k = 0; k < 2; ++k)
        chkDust[2 * r + k]->setValue(ReadsNegligible(txtDustLoad[2 * r + k]) ? 1 : 0);
}

void frmHouseProp::ShowAirDensity()
{
    // Air at one atmosphere (101325 Pa, 0.029 kg/mol) and the data
    // temperature; a temperature that gives no density leaves the caption.
    const double density = 0.029 * 101325 / (8.314 * State().ChemDataTemp_K);
    if (std::isfinite(density))
        lblDensAir->setText(FormatForDisplay(density));
}

void frmHouseProp::LoadSharedFields(const StoredHouse& house)
{
    for (int f = SharedField::MTC_Air; f <= SharedField::MTC_WB; ++f)
        SetFieldText(SharedBox(f), StoredText(house.Shared[f]));
    ShowAirDensity();
    for (int f = SharedField::Dens_Aero; f < SharedField::Count; ++f)
        SetFieldText(SharedBox(f), StoredText(house.Shared[f]));
}

DbResult<StoredHouse> frmHouseProp::ReadCurrent(LoadedRecord* loaded) const
{
    const StoredHouseTable table = HouseData();
    return currentRecord_ ? table.readStored(*currentRecord_, loaded) : DbResult<StoredHouse>{table.noneChosen(), {}};
}

bool frmHouseProp::SetFormValues()
{
    LoadedRecord loaded;
    const auto read = ReadCurrent(&loaded);
    // A record that cannot be read is reported, and every box keeps what it
    // showed; the callers put back the name that goes with it.
    if (!ReadSucceededElseReport(read.status, isVisible() ? this : parentWidget()))
        return false;
    loaded_ = loaded;
    const StoredHouse& house = read.value;
    const BoxLoad load(*this);

    SetFieldText(cboNumRooms, StoredText(house.NumRooms));
    optBath[ShownBathroom(house.Bathroom)]->setChecked(true);
    LoadRoomFields(0, house);
    ShowRoomTabs(1);
    const double count = Val(cboNumRooms->currentText());
    for (int r = 1; r < MaxRooms && count >= r + 1; ++r) {
        ShowTab(SSTab1, r, true);
        LoadRoomFields(r, house);
    }
    LoadSharedFields(house);
    return true;
}

bool frmHouseProp::CompareFields()
{
    ShellState& m = Shell();
    m.EntryMatchesRecord = true;
    SetHourglass();
    LoadedRecord loaded;
    const auto read = ReadCurrent(&loaded);
    // Entries not loaded from this record are compared with it as it is
    // now, and a change then goes over it as it is now.
    const bool fieldsRead = read.ok() || read.status.fault == DbFault::BadRecord;
    if (fieldsRead && (!loaded_ || loaded_->row != loaded.row))
        loaded_ = loaded;
    if (!ReadSucceededElseReport(read.status, this)) {
        m.EntryMatchesRecord = false;
        SetDefaultPointer();
        return read.status.fault == DbFault::BadRecord;
    }
    const StoredHouse& house = read.value;
    // A field without a value equals only an empty box.
    auto differs = [](const StoredValue& stored, const QString& text) { return !EntryEqualsStored(text, stored); };

    const double count = Val(cboNumRooms->currentText());
    if (differs(house.NumRooms, cboNumRooms->currentText()))
        m.EntryMatchesRecord = false;
    // The choice is compared with the one the record is shown as: a bathroom
    // without a value shows "No", one of 2 written by another program "Yes".
    if (!optBath[ShownBathroom(house.Bathroom)]->isChecked())
        m.EntryMatchesRecord = false;

    for (int r = 0; r < RoomSlots; ++r) {
        const bool present = r == 0 || (r < MaxRooms && count >= r + 1) || count == RoomSlots;
        if (!present)
            continue;
        for (int f = 0; f < RoomField::Count; ++f)
            if (differs(house.Rooms[r][f], RoomBox(r, f)->text()))
                m.EntryMatchesRecord = false;
    }
    for (int f = 0; f < SharedField::Count; ++f)
        if (differs(house.Shared[f], SharedBox(f)->text()))
            m.EntryMatchesRecord = false;
    SetDefaultPointer();
    return true;
}

}  // namespace dwello
