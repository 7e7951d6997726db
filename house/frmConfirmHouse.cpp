/*
 * Modal confirmation dialog that shows a house about to be added, changed or deleted and, on OK,
 * performs that table write. The constructor builds the controls and then Form_Load fills them. An
 * addition or change shows the house dialog's boxes; a database deletion shows the record as
 * currently stored. The value labels filled here are also the source of the record that gets
 * written (UpdateRecord), so what the user confirms is what is stored. After a successful write
 * UpdateHouseProp reloads the house dialog's boxes from the table, and ShowHouseConfirmation runs
 * the whole sequence and reports whether the write failed.
 */
#include "house/frmConfirmHouse.h"

#include "shell/ElidedLabel.h"
#include "shell/FittedLabel.h"
#include "shell/DialogBits.h"
#include "shell/DatabaseFlow.h"
#include "house/HouseWidgets.h"
#include "house/frmHouseProp.h"
#include "shell/AppState.h"
#include "shell/MessageBox.h"
#include "shell/HelpTopics.h"
#include "shell/NumericCheck.h"
#include "shell/UiHelpers.h"
#include "shell/WindowKeys.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlRecord>
#include <QStyle>
#include <QTabWidget>

#include <cmath>

namespace dwello {

using namespace house;

namespace {

// The shared tab follows the room tabs, so its index equals the number of room slots.
constexpr int kSharedTab = RoomSlots;

// A value label: right-aligned, showing its placeholder until filled.
QLabel* ValueLabel(QWidget* parent, double left, double top, double width = 1095)
{
    // A FittedLabel, which FitLabels skips because it fits each text it is given later.
    auto* label = new FittedLabel(parent);
    label->setText(QStringLiteral("###"));
    label->setAlignment(Qt::AlignRight | Qt::AlignTop);
    PlaceTwips(label, left, top, width, 255);
    return label;
}

const char kShippedPrompt[] = "This house is supplied with the program;\r\n"
                              "it cannot be changed or deleted.";

}  // namespace

frmConfirmHouse::frmConfirmHouse(frmHouseProp& house, QString newName, QWidget* parent)
    : QDialog(parent ? parent : (house.isVisible() ? &house : nullptr)),
      house_(house),
      newName_(std::move(newName))
{
    SetTitleBar(this, TitleBar::None);
    BuildControls();
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(cmdHelp, &QPushButton::clicked, this, [this] { cmdHelp_Click(); });
    // Runs last, after the controls exist and the buttons are connected; a deletion whose record
    // cannot be read sets loadFailed_ here, before the dialog is shown.
    Form_Load();
}

// ---------------------------------------------------------------------------
// Controls

void frmConfirmHouse::BuildControls()
{
    setFont(ProgramFont(8.25));
    // The dialog cannot be resized; its layout is fixed in twips like every control placed below.
    setFixedSize(TwipsToPixels(9045), TwipsToPixels(6495));

    lblTitle = NewTitleBand(this, QString(), 9135);
    Image1 = new QLabel(this);
    PlaceTwips(Image1, 240, 345, 480, 480);
    lblDbOp = MakeLabel(this, QString(), 960, 330, 7935, 390, true);
    lblInfo = MakeLabel(this, QString(), 960, 750, 7935, 420, true);

    fmEnvName = MakeFrame(this, QString(), 120, 1200, 4095, 495);
    lblNamePrompt = MakeLabel(fmEnvName, QStringLiteral("House Name"), 120, 165, 1095);
    lblHouseName = new ElidedLabel(fmEnvName);
    lblHouseName->setAlignment(Qt::AlignRight | Qt::AlignTop);
    PlaceTwips(lblHouseName, 1260, 165, 2715, 255);
    NormalFont(fmEnvName);
    Frame20 = MakeFrame(this, QString(), 6960, 1200, 1935, 495);
    Label68 = MakeLabel(Frame20, QStringLiteral("Number of Rooms"), 120, 165, 1395);
    lblNumRooms = MakeLabel(Frame20, QStringLiteral("#"), 1560, 165, 255);
    NormalFont(Frame20);

    SSTab1 = new QTabWidget(this);
    PlaceTwips(SSTab1, 120, 1800, 8805, 4095);
    for (int r = 0; r < RoomSlots; ++r)
        BuildRoomTab(r);
    BuildSharedTab();

    cmdOK = MakeButton(this, QString(), 5160, 6000, 1095, true);
    cmdCancel = MakeButton(this, QStringLiteral("&Cancel"), 6480, 6000, 1095, true);
    cmdHelp = MakeButton(this, QStringLiteral("&Help"), 7800, 6000, 1095, true);
    // No default button: Enter writes the table only from a focused OK.
    EnterPressesFocusedButton(this, nullptr);
}

void frmConfirmHouse::BuildRoomTab(int r)
{
    auto* page = new QWidget;
    SSTab1->addTab(page, QStringLiteral("Room %1").arg(r + 1));
    // Positions are given as on the tab control, so shifting them up by the tab strip height
    // places them on the page.
    const double y0 = -TabStripTwips;
    const bool first = r == 0;

    // Only room 1 has the bathroom frame, so room 1's other frames start further right than those
    // of the other rooms.
    if (first) {
        QGroupBox* bath = MakeFrame(page, QStringLiteral("Bathroom"), 240, 600 + y0, 1215, 1215);
        // The bathroom shows as a caption, not as choices; UpdateRecord reads this caption back
        // through bathroomFromCaption.
        lblOptBath = MakeLabel(bath, QStringLiteral("No"), 360, 480, 735);
        NormalFont(bath);
    }

    QGroupBox* dims = MakeFrame(page, QStringLiteral("Room Dimensions"), first ? 1560 : 240,
                                600 + y0, 3135, 1215);
    Label1[r] = MakeLabel(dims, QStringLiteral("Floor Area"), 240, 360, 1500);
    lblArea[r] = ValueLabel(dims, 1800, 360);
    Label50[r] = MakeLabel(dims, QStringLiteral("Ceiling Height (m)"), 240, 720, 1500);
    lblHeight[r] = ValueLabel(dims, 1800, 720);
    NormalFont(dims);

    QGroupBox* air = MakeFrame(page, QStringLiteral("Air Exchange (1/h)"), first ? 4800 : 3600,
                               600 + y0, 3735, 1215);
    Label11[r] = MakeLabel(air, QStringLiteral("Dwello <--> Air Circulator"), 240, 360, 2220);
    // Two exchange labels per room: index 2r for the air circulator and 2r + 1 for outdoors, as
    // RoomFieldControl expects.
    lblAirEx[2 * r] = ValueLabel(air, 2520, 360, 1095);
    Label12[r] = MakeLabel(air, QStringLiteral("Dwello <--> Outdoor"), 240, 720, 2220);
    lblAirEx[2 * r + 1] = ValueLabel(air, 2520, 720, 1095);
    NormalFont(air);

    QGroupBox* surfaces = MakeFrame(page, QStringLiteral("Surface Properties"), 240, 1920 + y0, 8295, 1965);
    // The superscript unit is appended in Form_Load; these captions are placeholders until then.
    Label5[r] = MakeLabel(surfaces, QStringLiteral("QLL Area m"), 1800, 360, 1215, 435, true);
    Label5[r]->setAlignment(Qt::AlignRight | Qt::AlignTop);
    Label7[r] = MakeLabel(surfaces, QStringLiteral("QLL Thickness m"), 3240, 360, 1215, 435, true);
    Label7[r]->setAlignment(Qt::AlignRight | Qt::AlignTop);
    lblDustAreaLabel[r] = MakeLabel(surfaces, QStringLiteral("Dust Area m"), 5040, 360, 1215, 435, true);
    lblDustAreaLabel[r]->setAlignment(Qt::AlignRight | Qt::AlignTop);
    lblDustLoadingLabel[r] = MakeLabel(surfaces, QStringLiteral("Dust Loading g/m"), 6480, 360, 1215, 435, true);
    lblDustLoadingLabel[r]->setAlignment(Qt::AlignRight | Qt::AlignTop);
    Label8[r] = MakeLabel(surfaces, QStringLiteral("Soft Surfaces"), 240, 840, 1440);
    Label9[r] = MakeLabel(surfaces, QStringLiteral("Hard Surfaces"), 240, 1200, 1440);
    Label10[r] = MakeLabel(surfaces, QStringLiteral("Wallboard"), 240, 1560, 1440);
    static constexpr double kRowTop[] = {840, 1200, 1560};
    // Three film rows (soft, hard, wallboard) but only two dust rows, so dust labels are made for
    // k 0 and 1 only, at indices 2r and 2r + 1.
    for (int k = 0; k < 3; ++k) {
        lblQLLArea[3 * r + k] = ValueLabel(surfaces, 1800, kRowTop[k], 1215);
        lblTheta[3 * r + k] = ValueLabel(surfaces, 3240, kRowTop[k], 1215);
        if (k < 2) {
            lblDustArea[2 * r + k] = ValueLabel(surfaces, 5040, kRowTop[k], 1215);
            lblDustLoad[2 * r + k] = ValueLabel(surfaces, 6480, kRowTop[k], 1215);
        }
    }
    NormalFont(surfaces);
}

void frmConfirmHouse::BuildSharedTab()
{
    auto* page = new QWidget;
    SSTab1->addTab(page, QStringLiteral("Shared Properties"));
    const double y0 = -TabStripTwips;

    QGroupBox* mtc = MakeFrame(page, QStringLiteral("Mass Transfer Coefficients (m/h)"), 240, 480 + y0, 4095, 1815);
    Label42 = MakeLabel(mtc, QStringLiteral("MTC to air boundary layer"), 240, 360, 2520);
    Label43 = MakeLabel(mtc, QStringLiteral("MTC to film on Soft Surfaces"), 240, 720, 2520);
    Label44 = MakeLabel(mtc, QStringLiteral("MTC to film on Hard Sufaces"), 240, 1080, 2520);
    Label45 = MakeLabel(mtc, QStringLiteral("MTC to film on Wallboard"), 240, 1440, 2520);
    for (int i = 0; i < 4; ++i)
        lblMTC[i] = ValueLabel(mtc, 2880, 360 + 360 * i);
    NormalFont(mtc);

    QGroupBox* dens = MakeFrame(page, QStringLiteral("Density (kg/m") + SuperscriptThree() + QStringLiteral(")"),
                                4560, 480 + y0, 3975, 1815);
    Label38 = MakeLabel(dens, QStringLiteral("Particulate in air"), 240, 360, 2400);
    Label39 = MakeLabel(dens, QStringLiteral("Soft Surfaces"), 240, 720, 2400);
    Label40 = MakeLabel(dens, QStringLiteral("Hard Surfaces"), 240, 1080, 2400);
    Label41 = MakeLabel(dens, QStringLiteral("Wallboard"), 240, 1440, 2400);
    for (int i = 0; i < 4; ++i)
        lblDens[i] = ValueLabel(dens, 2760, 360 + 360 * i);
    NormalFont(dens);

    QGroupBox* other = MakeFrame(page, QString(), 240, 2400 + y0, 4095, 1215);
    Label48 = MakeLabel(other, QStringLiteral("Temperature (") + DegreeSign() + QStringLiteral("C)"), 240, 240, 2640);
    lblRoomTemp = ValueLabel(other, 3000, 240, 975);
    Label46 = MakeLabel(other,
                        QStringLiteral("Volume Fraction of Aerosols/ Dust in Air (m") + SuperscriptThree()
                            + QStringLiteral("/m") + SuperscriptThree() + QStringLiteral(")"),
                        240, 600, 2640, 495, true);
    lblVolFract = ValueLabel(other, 3000, 600, 975);
    NormalFont(other);
}

QLabel* frmConfirmHouse::RoomLabel(int r, int field) const
{
    // Maps a (room, field) pair onto the label arrays in RoomField order; a field outside the enum
    // gives nullptr.
    return RoomFieldControl(r, field, lblArea, lblHeight, lblQLLArea, lblTheta, lblDustArea,
                            lblDustLoad, lblAirEx);
}

QLabel* frmConfirmHouse::SharedLabel(int field) const
{
    return SharedFieldControl(field, lblMTC, lblDens, lblRoomTemp, lblVolFract);
}

// ---------------------------------------------------------------------------
// Load

void frmConfirmHouse::Form_Load()
{
    CentreOnScreen(this);
    // Falls back to the style's information icon when the picture cannot be loaded.
    QPixmap icon = LoadPicture(QStringLiteral("W95Info"), QSize(32, 32));
    if (icon.isNull())
        icon = style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32);
    Image1->setPixmap(icon);

    // Room 1 and the shared tab are always shown; the other room tabs follow the room count below.
    ShowTab(SSTab1, 0, true);
    ShowTab(SSTab1, kSharedTab, true);
    // The house dialog's rooms box holds 1 to 3; anything else leaves the
    // tabs and RoomCount alone, and a count of 4 shows the three rooms the
    // program works with.
    const QString countText = house_.cboNumRooms->currentText();
    // For example, the text "2" passes the check: shown is 2, tab Room 2 (index 1) is shown, Rooms
    // 3 and 4 are hidden, and RoomCount becomes 2. The texts "2.5" and "abc" change nothing.
    const double count = Val(countText);
    if (IsNumericText(countText) && (count == 1 || count == 2 || count == 3 || count == 4)) {
        const int shown = std::min(static_cast<int>(count), MaxRooms);
        for (int r = 1; r < RoomSlots; ++r)
            ShowTab(SSTab1, r, r < shown);
        // SetFrames copies only RoomCount rooms, so this must happen before FormSettings.
        State().RoomCount = static_cast<std::int16_t>(shown);
    }

    for (int i = 0; i < RoomSlots; ++i) {
        // The area captions get their superscript two here, before FitLabels sizes them.
        Label1[i]->setText(QStringLiteral("Floor Area (m") + SuperscriptTwo() + QStringLiteral(")"));
        Label5[i]->setText(QStringLiteral("QLL Area m") + SuperscriptTwo());
        lblDustAreaLabel[i]->setText(QStringLiteral("Dust Area m") + SuperscriptTwo());
        lblDustLoadingLabel[i]->setText(QStringLiteral("Dust Loading g/m") + SuperscriptTwo());
    }
    FormSettings();
    // Runs after FormSettings so that the captions it set are fitted with their final texts.
    FitLabels(this);
    SSTab1->setCurrentIndex(0);
}

void frmConfirmHouse::FormSettings()
{
    SetHourglass();
    const QString houseName = house_.cboHouseName->currentText();
    const QString deleteInfo = QStringLiteral(
        "Please verify your entries, then select \"Delete\" to proceed with the deletion, or "
        "\"Cancel\" to return to the House Properties window.");
    // An addition or change shows the house dialog's boxes (SetFrames), and a database deletion
    // shows the stored record (SetFrames_DEL). Any other operation counts as deletion from the
    // simulation: it shows the boxes, and its OK calls no table write.
    switch (State().DbOperation) {
    case DatabaseOperation::HouseAddition:
    case DatabaseOperation::HouseAdditionRenamed:
        lblTitle->setText(QStringLiteral("Database Addition"));
        lblDbOp->setText(QStringLiteral("The following addition will be made to the House Database."));
        lblInfo->setText(QStringLiteral(
            "Please verify your entries,then select \"Add\" to proceed, or \"Cancel\" to return to "
            "the House Properties window."));
        cmdOK->setText(QStringLiteral("&Add"));
        // A renamed addition shows newName_, the name given at construction, instead of the name
        // box's text.
        lblHouseName->setText(State().DbOperation == DatabaseOperation::HouseAdditionRenamed ? newName_
                                                                                        : houseName);
        SetFrames();
        break;
    case DatabaseOperation::HouseChange:
        lblTitle->setText(QStringLiteral("Database Change"));
        lblDbOp->setText(QStringLiteral(
            "The following house is currently in the House Database.  Selection of the \"Change\" "
            "Button will cause the existing values to be replaced."));
        lblInfo->setText(QStringLiteral(
            "You may select \"Cancel\" to go back and change the House name, if desired, or select "
            "\"Change\" to proceed."));
        cmdOK->setText(QStringLiteral("Chan&ge"));
        lblHouseName->setText(houseName);
        SetFrames();
        break;
    case DatabaseOperation::HouseDeletion:
        lblTitle->setText(QStringLiteral("Database Deletion"));
        lblDbOp->setText(QStringLiteral("The following house will be deleted from the House Database."));
        lblInfo->setText(deleteInfo);
        cmdOK->setText(QStringLiteral("D&elete"));
        lblHouseName->setText(houseName);
        SetFrames_DEL();
        break;
    default:
        lblTitle->setText(QStringLiteral("Simulation Deletion"));
        lblDbOp->setText(QStringLiteral("The following house will be deleted from the current simulation"));
        lblInfo->setText(deleteInfo);
        cmdOK->setText(QStringLiteral("D&elete"));
        lblHouseName->setText(houseName);
        SetFrames();
        break;
    }
    setWindowTitle(lblTitle->text());
    SetDefaultPointer();
}

void frmConfirmHouse::SetFrames()
{
    lblNumRooms->setText(house_.cboNumRooms->currentText());
    // optBath[0] checked shows "No"; any other state shows "Yes".
    lblOptBath->setText(house_.optBath[0]->isChecked() ? QStringLiteral("No") : QStringLiteral("Yes"));
    // Only the rooms in use are copied, and the clamp keeps an out-of-range RoomCount within the
    // label arrays. The labels of later rooms keep their placeholder.
    const int rooms = std::clamp<int>(State().RoomCount, 0, RoomSlots);
    for (int r = 0; r < rooms; ++r)
        for (int f = 0; f < RoomField::Count; ++f)
            RoomLabel(r, f)->setText(house_.RoomBox(r, f)->text());
    for (int f = 0; f < SharedField::Count; ++f)
        SharedLabel(f)->setText(house_.SharedBox(f)->text());
}

void frmConfirmHouse::SetFrames_DEL()
{
    const DbResult<RowId> row = FindShownRecord();
    // Starts from the search's status, so a failed search skips the read and is reported like a
    // failed read.
    DbResult<StoredHouse> read{row.status, {}};
    LoadedRecord loaded;
    if (row.ok())
        read = house_.HouseData().readStored(row.value, &loaded);
    // The record as shown is the one the deletion removes.
    if (read.ok() || read.status.fault == DbFault::BadRecord)
        shown_ = loaded;
    if (!read.ok()) {
        ReportDatabaseFault(read.status.message, house_.isVisible() ? &house_ : nullptr);
        // A record holding a value that is no number is shown as it is
        // stored, so that it can be deleted; any other failure ends the
        // deletion before the dialog shows.
        if (shown_)
            ShowStoredFields(shown_->fields);
        else
            loadFailed_ = true;
        // loadFailed_ makes ShowHouseConfirmation return before the dialog is run.
        return;
    }
    const StoredHouse& stored = read.value;
    // Unlike SetFrames, every room slot is filled from the record, whatever its room count.
    lblHouseName->setText(stored.HouseName.value_or(QString()));
    lblNumRooms->setText(StoredText(stored.NumRooms));
    // The bathroom as the house dialog shows this record; a bathroom
    // without a value keeps the caption the frame has.
    if (stored.Bathroom)
        lblOptBath->setText(ShownBathroom(stored.Bathroom) == BathroomYes ? QStringLiteral("Yes")
                                                                           : QStringLiteral("No"));
    // A field without a value shows empty.
    for (int r = 0; r < RoomSlots; ++r)
        for (int f = 0; f < RoomField::Count; ++f)
            RoomLabel(r, f)->setText(StoredText(stored.Rooms[r][f]));
    for (int f = 0; f < SharedField::Count; ++f)
        SharedLabel(f)->setText(StoredText(stored.Shared[f]));
}

// The view used when a field holds no number: each field as its raw text, so the user still sees
// what the deletion removes.
void frmConfirmHouse::ShowStoredFields(const QSqlRecord& fields)
{
    lblHouseName->setText(fields.value(QStringLiteral("HouseName")).toString());
    lblNumRooms->setText(StoredFieldText(fields, QStringLiteral("NumRooms")));
    const QString bathroom = StoredFieldText(fields, QStringLiteral("Bathroom"));
    // 0 and 1 show as the dialog's captions, any other non-empty value shows as stored, and an
    // empty one leaves the caption as it was.
    if (bathroom == QLatin1String("0"))
        lblOptBath->setText(QStringLiteral("No"));
    else if (bathroom == QLatin1String("1"))
        lblOptBath->setText(QStringLiteral("Yes"));
    else if (!bathroom.isEmpty())
        lblOptBath->setText(bathroom);
    for (int r = 0; r < RoomSlots; ++r)
        for (int f = 0; f < RoomField::Count; ++f)
            RoomLabel(r, f)->setText(StoredFieldText(fields, roomFieldName(r, RoomFieldSuffix(f))));
    for (int f = 0; f < SharedField::Count; ++f)
        SharedLabel(f)->setText(StoredFieldText(fields, QString::fromLatin1(SharedFieldName(f))));
}

DbStatus frmConfirmHouse::Search_HouseDB()
{
    // Cleared first, so a failed search leaves the flag false.
    Shell().HouseInDatabase = false;
    // The search takes the name box's text together with the row the house dialog holds.
    const auto found = house_.HouseData().find(house_.cboHouseName->currentText(), house_.HeldRow());
    if (!found.ok())
        return found.status;
    // On success the house dialog's current record follows the search, empty when no house has the
    // name.
    house_.SetCurrentRecord(found.value);
    Shell().HouseInDatabase = found.value.has_value();
    return {};
}

// ---------------------------------------------------------------------------
// Table writes

HouseRecord frmConfirmHouse::UpdateRecord() const
{
    HouseRecord record;
    record.HouseName = lblHouseName->text();
    // The count is taken from the label and rounded, so "2.6" gives 3.
    record.NumRooms = static_cast<int>(std::nearbyint(Val(lblNumRooms->text())));
    // A caption other than exactly "No" or "Yes" leaves Bathroom unset, so the write keeps the
    // stored value.
    record.Bathroom = bathroomFromCaption(lblOptBath->text());
    // Every room slot is filled from its label, shown or not; writtenFields then leaves out the
    // blocks beyond NumRooms.
    for (int r = 0; r < RoomSlots; ++r)
        for (int f = 0; f < RoomField::Count; ++f)
            RoomValue(record.Rooms[r], f) = Val(RoomLabel(r, f)->text());
    for (int f = 0; f < SharedField::Count; ++f)
        SharedValue(record, f) = Val(SharedLabel(f)->text());
    return record;
}

DbResult<RowId> frmConfirmHouse::FindShownRecord()
{
    const DbStatus searched = Search_HouseDB();
    if (!searched.ok())
        return {searched, 0};
    if (const auto row = house_.CurrentRecord())
        return {{}, *row};
    // No house with the name is reported as a RecordGone failure rather than as success without a
    // row.
    return {DbStatus::failure(DbFault::RecordGone, QStringLiteral("The house is no longer in the House Database.")),
            0};
}

DbResult<LoadedRecord> frmConfirmHouse::StoredRecordToWrite(const std::optional<LoadedRecord>& read)
{
    const DbResult<RowId> row = FindShownRecord();
    if (!row.ok())
        return {row.status, {}};
    // Only over the record as it was read; the write checks that it is still
    // stored so, its name included.
    const DbResult<LoadedRecord> record =
        RecordToWriteOver(house_.HouseData(), read, row.value, house_.cboHouseName->currentText());
    if (!record.ok())
        return record;
    // The houses shipped with the program are found through any letter case
    // of their names, but are never changed or deleted. Only the stored name
    // counts, so that a record whose other fields cannot be read can still be
    // put right or removed.
    if (IsProtectedHouseName(record.value.fields.value(QStringLiteral("HouseName")).toString()))
        return {DbStatus::failure(DbFault::Failed, QString::fromLatin1(kShippedPrompt)), {}};
    return record;
}

DbStatus frmConfirmHouse::AddRecord()
{
    // Stored only when no house has the name in any letter case, checked in
    // the write itself.
    LoadedRecord written;
    // written receives the record as stored and is kept in written_ for Done and the reload that
    // follows.
    const DbResult<RowId> added = house_.HouseData().addNew(UpdateRecord(), {}, &written);
    if (added.ok())
        written_ = written;
    return added.status;
}

DbStatus frmConfirmHouse::ChangeRecord()
{
    // Over the record as the house dialog read it.
    const auto record = StoredRecordToWrite(house_.LoadedHouse());
    if (!record.ok())
        return record.status;
    LoadedRecord written;
    const DbStatus changed = house_.HouseData().change(record.value, UpdateRecord(), &written);
    if (changed.ok())
        written_ = written;
    return changed;
}

OperationDone frmConfirmHouse::Done() const
{
    // written_ is set only by a successful addition or change.
    return {WriteOf(State().DbOperation), lblHouseName->text(), QStringLiteral("house"),
            QStringLiteral("House Database"), written_};
}

DbStatus frmConfirmHouse::DeleteRecord()
{
    // The record as this dialog showed it.
    const auto record = StoredRecordToWrite(shown_);
    // A failed search, a record that is no longer as shown, or a shipped name stops the deletion
    // before remove is called.
    return record.ok() ? house_.HouseData().remove(record.value) : record.status;
}

bool frmConfirmHouse::UpdateHouseProp()
{
    const StoredHouseTable table = house_.HouseData();
    StoredHouse stored;
    const ReloadShows shows = ReloadAfterOperation(
        Done(), table, *house_.cboHouseName,
        [&table, &stored](const LoadedRecord& loaded) {
            const DbResult<StoredHouse> read = table.readStored(loaded);
            stored = read.value;
            return read.status;
        },
        this);
    // Unchanged leaves the house dialog as it was, and false keeps cmdOK_Click from resetting its
    // tab.
    if (shows.what == ReloadShows::What::Unchanged)
        return false;
    if (shows.what == ReloadShows::What::WrittenEntries) {
        // The house written, as the boxes show it, but not as read back: a
        // later change goes over it only as the write stored it.
        house_.SetCurrentRecord(shows.loaded.row);
        house_.SetLoadedHouse(shows.loaded);
        house_.cboHouseName->ShowName(lblHouseName->text(), shows.loaded.row);
        return false;
    }

    // Held until return while the boxes below are set.
    const frmHouseProp::BoxLoad load(house_);
    if (shows.what == ReloadShows::What::NoRecord) {
        // No house to show: the name empties, "No" is chosen and the other
        // boxes keep their texts.
        house_.SetCurrentRecord(std::nullopt);
        house_.SetLoadedHouse(std::nullopt);
        SetFieldText(house_.cboHouseName, QString());
        house_.optBath[0]->setChecked(true);
        house_.ShowAirDensity();
        return true;
    }
    house_.SetCurrentRecord(shows.loaded.row);
    house_.SetLoadedHouse(shows.loaded);
    house_.cboHouseName->ShowName(stored.HouseName.value_or(QString()), shows.loaded.row);
    SetFieldText(house_.cboNumRooms, StoredText(stored.NumRooms));
    // ShownBathroom returns BathroomNo (0) or BathroomYes (1), which index optBath directly.
    house_.optBath[ShownBathroom(stored.Bathroom)]->setChecked(true);
    // Every room slot loads, so rooms beyond the count hold what the record stored.
    for (int r = 0; r < RoomSlots; ++r)
        house_.LoadRoomFields(r, stored);
    house_.LoadSharedFields(stored);
    return true;
}

bool ShowHouseConfirmation(frmHouseProp& house, const QString& newName)
{
    // Construction runs Form_Load, so a deletion whose record cannot be read is known before
    // anything is shown.
    frmConfirmHouse confirm(house, newName);
    if (confirm.LoadFailed()) {
        // The house dialog's title band gets its normal colour back, as on every other way out of
        // this dialog.
        SetBackColour(house.lblTitle, TitleBandColour);
        return true;
    }
    RunModal(&confirm);
    // Cancel also gives true; only a failed table write gives false.
    return !confirm.WriteFailed();
}

// ---------------------------------------------------------------------------
// Buttons

void frmConfirmHouse::cmdOK_Click()
{
    SetHourglass();
    DbStatus status;
    // A default DbStatus means success (Search_HouseDB returns one), so a simulation deletion goes
    // straight to reloading the house dialog.
    switch (State().DbOperation) {
    case DatabaseOperation::HouseAddition:
    case DatabaseOperation::HouseAdditionRenamed: status = AddRecord(); break;
    case DatabaseOperation::HouseChange: status = ChangeRecord(); break;
    case DatabaseOperation::HouseDeletion: status = DeleteRecord(); break;
    default: break;
    }
    if (!status.ok()) {
        // Nothing was written: every entry stays as the user left it.
        writeFailed_ = true;
        const ShellState& m = Shell();
        AfterFailedWrite(status, lblTitle->text(), m.HouseExistsPrompt, m.CannotSaveHouseTitle,
                         *house_.cboHouseName, house_.HouseData(), this);
    } else if (UpdateHouseProp()) {
        // The house dialog returns to its first tab only when its boxes were reloaded.
        house_.SSTab1->setCurrentIndex(0);
    }
    SetBackColour(house_.lblTitle, TitleBandColour);
    // The dialog also closes after a failed write, once AfterFailedWrite has reported it.
    accept();
    SetDefaultPointer();
}

void frmConfirmHouse::cmdCancel_Click()
{
    SetBackColour(house_.lblTitle, TitleBandColour);
    // Calls the base class directly, because the override of reject below comes here and calling
    // reject would recurse.
    QDialog::reject();
}

void frmConfirmHouse::reject()
{
    // Escape and the close button take the Cancel path, so the house dialog's title band colour is
    // reset as well.
    cmdCancel_Click();
}

void frmConfirmHouse::cmdHelp_Click()
{
    // The title band is greyed while help opens, and focus then returns to OK.
    SetBackColour(lblTitle, TitleGreyColour);
    State().HelpTopicKey = "dbConfirmHouse";
    ShowHelp(HelpViewerKind::Large, this, lblTitle);
    cmdOK->setFocus();
}

}  // namespace dwello
