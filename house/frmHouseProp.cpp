// The window of the house dialog and its event handlers. The stored-house
// methods (search, load, comparison) and the field checks and assignment live
// in frmHousePropData.cpp.
#include "house/frmHouseProp.h"

#include "shell/DialogBits.h"
#include "shell/DatabaseFlow.h"
#include "chemical/frmdbClarify.h"
#include "house/CancelHouseProp.h"
#include "house/HouseWidgets.h"
#include "house/frmConfirmHouse.h"
#include "shell/AppState.h"
#include "shell/HelpTopics.h"
#include "shell/ListStepBox.h"
#include "shell/Format.h"
#include "shell/MessageBox.h"
#include "shell/NorvCheckBox.h"
#include "shell/NumericCheck.h"
#include "shell/UiHelpers.h"
#include "shell/WindowKeys.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>

namespace dwello {

using namespace house;

namespace {

// The one dialog that Instance() hands out. The constructor sets it, and the destructor clears it
// only while it still points at the dialog being destroyed, so destroying an older dialog never
// unregisters a newer one.
frmHouseProp* gInstance = nullptr;

// Rooms take tab indices 0 to RoomSlots - 1 and the shared tab is added after them, so its index
// equals RoomSlots. ShowRoomTabs and cboNumRooms_Change rely on this order.
constexpr int kSharedTab = RoomSlots;

// Callers give only a position in twips. Every value box therefore has the same 975 by 285 twips
// size and starts without a highlight.
QLineEdit* MakeBox(QWidget* parent, double left, double top)
{
    auto* box = new QLineEdit(parent);
    PlaceTwips(box, left, top, 975, 285);
    ClearHighlight(box);
    return box;
}

// The "Negligible" tick box beside a row of value boxes: a 255-twip square on white.
NorvCheckBox* MakeNegligibleBox(QWidget* parent, double left, double top)
{
    auto* box = new NorvCheckBox(parent);
    box->setBackColor(0xFFFFFF);
    PlaceTwips(box, left, top, 255, 255);
    return box;
}

}  // namespace

// Handlers are connected before Form_Load. The texts the first load writes therefore already reach
// the change handlers, which tick and untick the Negligible boxes. The dialog is registered as the
// instance before anything is built.
frmHouseProp::frmHouseProp(QWidget* parent)
    : QDialog(parent)
{
    gInstance = this;
    SetTitleBar(this, TitleBar::None);
    BuildControls();
    ConnectHandlers();
    Form_Load();
}

// The instance check keeps a newer dialog registered when an older one goes away.
frmHouseProp::~frmHouseProp()
{
    DisconnectControls(this);
    if (gInstance == this)
        gInstance = nullptr;
}

// Null while no dialog has been built, or after the registered one was destroyed.
frmHouseProp* frmHouseProp::Instance()
{
    return gInstance;
}

// A new table object is made on each call from State().DatabasePath, so a path changed between
// calls is used at the next read.
StoredHouseTable frmHouseProp::HouseData() const
{
    return StoredHouseTable(QString::fromStdString(State().DatabasePath));
}

// ---------------------------------------------------------------------------
// Controls

void frmHouseProp::BuildControls()
{
    setWindowTitle(QStringLiteral("House Properties"));
    setFont(ProgramFont(8.25));
    // The window's size is fixed in twips and converted to pixels, like every other placement in
    // this file.
    setFixedSize(TwipsToPixels(9000), TwipsToPixels(6465));

    lblTitle = NewTitleBand(this, QStringLiteral("House Properties"), 9090);

    lblHouseName = MakeLabel(this, QStringLiteral("House Name"), 120, 510, 1185);
    // The name box lists up to 12 houses before it scrolls.
    cboHouseName = new NameBox(this);
    cboHouseName->setMaxVisibleItems(12);
    PlaceTwips(cboHouseName, 1320, 480, 3255, 315);
    ClearHighlight(cboHouseName);

    Label22 = MakeLabel(this, QStringLiteral("Number of Rooms"), 4800, 510, 1545);
    cboNumRooms = new ListStepBox(this);
    PlaceTwips(cboNumRooms, 6360, 480, 735, 315);
    ClearHighlight(cboNumRooms);

    cmdNewHouseP = MakeButton(this, QStringLiteral("&New House"), 7200, 450, 1680, false);

    SSTab1 = new QTabWidget(this);
    PlaceTwips(SSTab1, 120, 1080, 8805, 4095);
    // The rooms are added first and the shared tab last. kSharedTab and ShowTab's indices depend
    // on this order.
    for (int r = 0; r < RoomSlots; ++r)
        BuildRoomTab(r);
    BuildSharedTab();

    frDatabase = MakeFrame(this, QStringLiteral("Database Operations"), 120, 5400, 3120, 930);
    cmdSave = MakeButton(frDatabase, QStringLiteral("Save"), 360, 360, 1095, false);
    cmdDBDel = MakeButton(frDatabase, QStringLiteral("Delete"), 1680, 360, 1095, false);

    cmdHP_OK = MakeButton(this, QStringLiteral("O&K"), 5160, 5880, 1095, true);
    cmdHP_Canc = MakeButton(this, QStringLiteral("&Cancel"), 6480, 5880, 1095, true);
    cmdHP_Help = MakeButton(this, QStringLiteral("&Help"), 7800, 5880, 1095, true);
    // Enter presses whichever button has focus, with OK as the dialog's default.
    EnterPressesFocusedButton(this, cmdHP_OK);

}

// Builds the tab of room r. Only room 0 has the Bathroom frame, so its other frames start further
// right. y0 moves every top coordinate up by TabStripTwips.
void frmHouseProp::BuildRoomTab(int r)
{
    auto* page = new QWidget;
    SSTab1->addTab(page, QStringLiteral("Room %1").arg(r + 1));
    const double y0 = -TabStripTwips;
    const bool first = r == 0;

    if (first) {
        Frame2 = MakeFrame(page, QStringLiteral("Bathroom"), 240, 600 + y0, 1215, 1215);
        optBath[0] = new QRadioButton(QStringLiteral("No"), Frame2);
        PlaceTwips(optBath[0], 240, 360, 855, 255);
        optBath[1] = new QRadioButton(QStringLiteral("Yes"), Frame2);
        PlaceTwips(optBath[1], 240, 720, 855, 255);
        optBath[0]->setChecked(true);
        NormalFont(Frame2);
    }

    // For room 0 the dimensions frame starts at 1560, just right of the Bathroom frame, which
    // spans 240 to 1455. The other rooms use that space.
    fmDimensions[r] = MakeFrame(page, QStringLiteral("Room Dimensions"), first ? 1560 : 240,
                                600 + y0, 3135, 1215);
    // The boxes stand a little right of their places in the original
    // layout, so that "Ceiling Height (m)" fits on one line in the dialog's font.
    Label10[r] = MakeLabel(fmDimensions[r], QStringLiteral("Floor Area"), 240, 390, 1560);
    txtArea[r] = MakeBox(fmDimensions[r], 1860, 360);
    Label11[r] = MakeLabel(fmDimensions[r], QStringLiteral("Ceiling Height (m)"), 240, 750, 1560);
    txtHeight[r] = MakeBox(fmDimensions[r], 1860, 720);
    NormalFont(fmDimensions[r]);

    fmAirExchange[r] = MakeFrame(page, QStringLiteral("Air Exchange (1/h)"), first ? 4800 : 3480,
                                 600 + y0, 3735, 1215);
    Label31[r] = MakeLabel(fmAirExchange[r], QStringLiteral("Dwello <---> Air Circulator"), 240, 390, 2220);
    // Each room owns two air-exchange boxes: 2r for the air circulator and 2r + 1 for outdoors.
    // For example, room index 1 uses boxes 2 and 3.
    txtAirEx[2 * r] = MakeBox(fmAirExchange[r], 2520, 360);
    Label28[r] = MakeLabel(fmAirExchange[r], QStringLiteral("Dwello <---> Outdoor"), 240, 750, 2220);
    txtAirEx[2 * r + 1] = MakeBox(fmAirExchange[r], 2520, 720);
    NormalFont(fmAirExchange[r]);

    fmVolume[r] = MakeFrame(page, QStringLiteral("Surface Properties"), 240, 1920 + y0,
                            first ? 8295 : 8415, 1965);
    QGroupBox* f = fmVolume[r];
    lblSurfaceAreaLabel[r] = MakeLabel(f, QStringLiteral("QLL Area"), 1680, 360, 1215, 435, true);
    // Headings of one line each; the wider ones reach over the column to
    // their right, whose "Negligible" heading stands lower.
    Label18[r] = MakeLabel(f, QStringLiteral("QLL Thickness m"), 3000, 340, 2040);
    Label5[2 * r] = MakeLabel(f, QStringLiteral("Negligible"), 3960, 600, 1080, 240);
    lblDustAreaLabel[r] = MakeLabel(f, QStringLiteral("Dust Area m2"), 5160, 360, 1215, 435, true);
    lblDustLoadingLabel[r] = MakeLabel(f, QStringLiteral("Dust Loading"), 6480, 340, 1740);
    Label5[2 * r + 1] = MakeLabel(f, QStringLiteral("Negligible"), 7440, 600, 960, 240);
    static const char* const kRows[] = {"Soft Surfaces", "Hard Surfaces", "Wallboard"};
    static constexpr double kRowTop[] = {840, 1200, 1560};
    // Surface rows are indexed i = 3r + k, and dust rows j = 2r + k only for k < 2, because
    // Wallboard has no dust row. For example, r = 2 with k = 1 (Hard Surfaces) gives i = 7 and j =
    // 5.
    for (int k = 0; k < 3; ++k) {
        const double y = kRowTop[k];
        const int i = 3 * r + k;
        lblSurfaceName[i] = MakeLabel(f, QString::fromLatin1(kRows[k]), 240, y + 30, 1380);
        txtQLLArea[i] = MakeBox(f, 1680, y);
        txtTheta[i] = MakeBox(f, 3000, y);
        chkSurface[i] = MakeNegligibleBox(f, 4080, y + 15);
        if (k < 2) {
            const int j = 2 * r + k;
            txtDustArea[j] = MakeBox(f, 5160, y);
            txtDustLoad[j] = MakeBox(f, 6480, y);
            chkDust[j] = MakeNegligibleBox(f, 7560, y + 15);
        }
    }
    NormalFont(f);
}

// Builds the tab of values shared by all rooms: mass transfer coefficients, densities, temperature
// and particulate volume fraction.
void frmHouseProp::BuildSharedTab()
{
    auto* page = new QWidget;
    SSTab1->addTab(page, QStringLiteral("Shared properties"));
    const double y0 = -TabStripTwips;

    Frame6 = MakeFrame(page, QStringLiteral("Mass Transfer Coefficients (m/h)"), 120, 480 + y0, 4095, 1905);
    Label17 = MakeLabel(Frame6, QStringLiteral("MTC to air boundary layer"), 240, 390, 2580);
    Label27 = MakeLabel(Frame6, QStringLiteral("MTC to film on Soft Surfaces"), 240, 750, 2580);
    Label30 = MakeLabel(Frame6, QStringLiteral("MTC to film on Hard Surfaces"), 240, 1110, 2580);
    Label34 = MakeLabel(Frame6, QStringLiteral("MTC to film on Wallboard"), 240, 1470, 2580);
    // Rows sit 360 twips apart from 360, so txtMTC[0..3] match the boundary layer, Soft, Hard and
    // Wallboard labels in that order.
    for (int i = 0; i < 4; ++i)
        txtMTC[i] = MakeBox(Frame6, 2880, 360 + 360 * i);
    NormalFont(Frame6);

    Frame10 = MakeFrame(page, QStringLiteral("Density (kg/m") + SuperscriptThree() + QStringLiteral(")"), 4320,
                        480 + y0, 3015, 2295);
    Label14 = MakeLabel(Frame10, QStringLiteral("Air"), 360, 390, 1260);
    // Air density is a label that only shows a value. The four density boxes start one row lower,
    // at 720, so txtDens[0] is Particulate and txtDens[3] is Wallboard.
    lblDensAir = MakeLabel(Frame10, QString(), 1680, 390, 975);
    lblDensAir->setAlignment(Qt::AlignRight | Qt::AlignTop);
    Label20 = MakeLabel(Frame10, QStringLiteral("    Particulate"), 360, 750, 1260);
    Label23 = MakeLabel(Frame10, QStringLiteral("Soft Surfaces"), 360, 1110, 1260);
    Label25 = MakeLabel(Frame10, QStringLiteral("Hard Surfaces"), 360, 1470, 1260);
    Label26 = MakeLabel(Frame10, QStringLiteral("Wallboard"), 360, 1830, 1260);
    for (int i = 0; i < 4; ++i)
        txtDens[i] = MakeBox(Frame10, 1680, 720 + 360 * i);
    NormalFont(Frame10);

    Frame4 = MakeFrame(page, QString(), 120, 2400 + y0, 4095, 1215);
    Label16 = MakeLabel(Frame4, QStringLiteral("Temperature (") + DegreeSign() + QStringLiteral("C)"), 240, 270, 2580);
    txtRoomTemp = MakeBox(Frame4, 2880, 240);
    // Left empty here. Form_Load gives it its text with superscripts.
    lblVolFractDustLabel = MakeLabel(Frame4, QString(), 240, 600, 2580, 495, true);
    txtVolFract = MakeBox(Frame4, 2880, 600);
    NormalFont(Frame4);
}

void frmHouseProp::ConnectHandlers()
{
    connect(cboNumRooms, &QComboBox::editTextChanged, this, [this] { cboNumRooms_Change(); });
    connect(cboNumRooms, &QComboBox::activated, this, [this] { cboNumRooms_Click(); });
    connect(cboHouseName, &QComboBox::editTextChanged, this, [this] { cboHouseName_Change(); });
    connect(cboHouseName, &QComboBox::activated, this, [this] { cboHouseName_Click(); });
    // The name box, thickness boxes and dust-loading boxes pass their events through eventFilter
    // so that focus-out can be handled.
    cboHouseName->installEventFilter(this);

    // Editing any value box removes the highlight a failed field check put on it.
    auto clearsHighlight = [this](QLineEdit* box) {
        connect(box, &QLineEdit::textChanged, this, [box] { ClearHighlight(box); });
    };
    for (QLineEdit* box : txtArea)
        clearsHighlight(box);
    for (QLineEdit* box : txtHeight)
        clearsHighlight(box);
    for (QLineEdit* box : txtQLLArea)
        clearsHighlight(box);
    for (QLineEdit* box : txtDustArea)
        clearsHighlight(box);
    for (QLineEdit* box : txtAirEx)
        clearsHighlight(box);
    for (QLineEdit* box : txtMTC)
        clearsHighlight(box);
    for (QLineEdit* box : txtDens)
        clearsHighlight(box);
    clearsHighlight(txtRoomTemp);
    clearsHighlight(txtVolFract);

    // Only thickness and dust-loading texts drive the tick boxes. QLL area and dust area have no
    // such handler, so their text never changes a tick.
    for (int i = 0; i < 3 * RoomSlots; ++i) {
        connect(txtTheta[i], &QLineEdit::textChanged, this, [this, i] { txtTheta_Change(i); });
        connect(chkSurface[i], &NorvCheckBox::Click, this, [this, i] { chkSurface_Click(i); });
        txtTheta[i]->installEventFilter(this);
    }
    for (int j = 0; j < 2 * RoomSlots; ++j) {
        connect(txtDustLoad[j], &QLineEdit::textChanged, this, [this, j] { txtDustLoad_Change(j); });
        connect(chkDust[j], &NorvCheckBox::Click, this, [this, j] { chkDust_Click(j); });
        txtDustLoad[j]->installEventFilter(this);
    }

    connect(cmdHP_OK, &QPushButton::clicked, this, [this] { cmdHP_OK_Click(); });
    connect(cmdHP_Canc, &QPushButton::clicked, this, [this] { cmdHP_Canc_Click(); });
    connect(cmdHP_Help, &QPushButton::clicked, this, [this] { cmdHP_Help_Click(); });
    connect(cmdNewHouseP, &QPushButton::clicked, this, [this] { cmdNewHouseP_Click(); });
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdDBDel, &QPushButton::clicked, this, [this] { cmdDBDel_Click(); });
}

bool frmHouseProp::eventFilter(QObject* watched, QEvent* event)
{
    // A focus-out caused by a popup, such as the name box's own drop-down list, is not a real
    // departure and is ignored.
    if (event->type() == QEvent::FocusOut
        && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
        if (watched == cboHouseName) {
            cboHouseName_LostFocus();
        } else {
            for (int i = 0; i < 3 * RoomSlots; ++i)
                if (watched == txtTheta[i])
                    txtTheta_LostFocus(i);
            for (int j = 0; j < 2 * RoomSlots; ++j)
                if (watched == txtDustLoad[j])
                    txtDustLoad_LostFocus(j);
        }
    }
    // The base filter still gets the event, so the watched box receives its focus-out as usual.
    return QDialog::eventFilter(watched, event);
}

void frmHouseProp::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Every opening starts in the house-name box, as the first one does.
    FocusAtOpening(cboHouseName);
    // Save and Delete are set for the name shown whenever the dialog is shown.
    Form_Activate();
}

void frmHouseProp::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // Also reset each time the dialog becomes the active window again, for example after a dialog
    // opened over it closes.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Form_Activate();
}

// Room 0 and the shared tab are always shown. Room r is shown only while r < count and r <
// MaxRooms. For example, count 2 shows tabs 0 and 1 plus the shared tab.
void frmHouseProp::ShowRoomTabs(int count)
{
    ShowTab(SSTab1, 0, true);
    ShowTab(SSTab1, kSharedTab, true);
    for (int r = 1; r < RoomSlots; ++r)
        ShowTab(SSTab1, r, r < count && r < MaxRooms);
}

QLineEdit* frmHouseProp::RoomBox(int r, int field) const
{
    // Maps a room field of room r to its text box, using the same field numbering as
    // frmConfirmHouse::RoomLabel.
    return RoomFieldControl(r, field, txtArea, txtHeight, txtQLLArea, txtTheta, txtDustArea,
                            txtDustLoad, txtAirEx);
}

QLineEdit* frmHouseProp::SharedBox(int field) const
{
    return SharedFieldControl(field, txtMTC, txtDens, txtRoomTemp, txtVolFract);
}

// ---------------------------------------------------------------------------
// Load and activation

void frmHouseProp::Form_Load()
{
    SetHourglass();
    CentreOnScreen(this);
    ShowRoomTabs(1);

    lblVolFractDustLabel->setText(QStringLiteral("Volume Fraction of Particulate in Air (m") + SuperscriptThree()
                                  + QStringLiteral("/m") + SuperscriptThree() + QStringLiteral(")"));
    for (int i = 0; i < RoomSlots; ++i) {
        Label10[i]->setText(QStringLiteral("Floor Area (m") + SuperscriptTwo() + QStringLiteral(")"));
        lblDustLoadingLabel[i]->setText(QStringLiteral("Dust Loading (g/m") + SuperscriptTwo() + QStringLiteral(")"));
        lblSurfaceAreaLabel[i]->setText(QStringLiteral("QLL Area (m") + SuperscriptTwo() + QStringLiteral(")"));
    }
    // Labels are fitted after their texts with superscripts are set, so they size to the final
    // texts.
    FitLabels(this);

    {
        // Filling the list alone must not pick a room count.
        const QSignalBlocker blocker(cboNumRooms);
        cboNumRooms->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
        cboNumRooms->setCurrentIndex(-1);
        cboNumRooms->setEditText(QString());
    }

    // A database file that cannot be read is said at once; the dialog then
    // opens with an empty list and empty boxes, and its next opening reads
    // the list again. The first house in table order that cannot be read is
    // said too, and nothing of it, not even its name, is shown.
    LoadNamesAndFirstRecord(*cboHouseName, HouseData(), [this] { return HouseData().check(); }, currentRecord_,
                            [this] { return SetFormValues(); }, parentWidget());

    // With TakeOriginals set, CancelHouseProp records the entries just loaded as what Cancel
    // brings back.
    State().TakeOriginals = true;
    CancelHouseProp(*this);

    SSTab1->setCurrentIndex(0);
    SetDefaultPointer();
}

void frmHouseProp::setVisible(bool visible)
{
    // Only a later opening of a hidden dialog reads again, since the first opening's names were
    // read in Form_Load. openedBefore_ is set after the first show, so that show reads nothing
    // twice.
    if (visible && !isVisible() && openedBefore_
        && ReadUnreadNamesAtOpening(*cboHouseName, HouseData(), [this] { return HouseData().check(); },
                                    currentRecord_, [this] { return SetFormValues(); }, parentWidget())) {
        // The first house, loaded as at a first opening, is what Cancel
        // brings back.
        State().TakeOriginals = true;
        CancelHouseProp(*this);
        SSTab1->setCurrentIndex(0);
    }
    openedBefore_ = openedBefore_ || visible;
    QDialog::setVisible(visible);
}

void frmHouseProp::Form_Activate()
{
    // A protected name can be neither saved over nor deleted, so both buttons follow the name
    // shown.
    const bool enabled = !IsProtectedHouseName(cboHouseName->currentText());
    cmdSave->setEnabled(enabled);
    cmdDBDel->setEnabled(enabled);
}

// ---------------------------------------------------------------------------
// Room count

void frmHouseProp::cboNumRooms_Change()
{
    ClearHighlight(cboNumRooms);
    // Room 0 and the shared tab stay shown even while the count box holds no number.
    ShowTab(SSTab1, 0, true);
    ShowTab(SSTab1, kSharedTab, true);
    const QString text = cboNumRooms->currentText();
    // While the user empties the box to type a new count there is nothing
    // to act on yet; OK refuses a box left that way.
    if (!IsNumericText(text))
        return;
    const double count = Val(text);
    // Only exactly 1, 2 or 3 is taken. Any other number, such as 0, 2.5 or 5, gets the limit
    // message and the count becomes 3.
    if (count == 1 || count == 2 || count == 3) {
        ShowRoomTabs(static_cast<int>(count));
        State().RoomCount = static_cast<std::int16_t>(count);
        return;
    }
    Shell().MsgAnswer = QString::number(ShowMessage(
        QStringLiteral("A maximum of only three rooms is permitted."), 64, QStringLiteral("Room Limit"), this));
    // Setting the text raises this handler again with "3", which takes the first branch. The two
    // lines after it give the same result.
    cboNumRooms->setEditText(QStringLiteral("3"));
    ShowRoomTabs(3);
    State().RoomCount = 3;
}

void frmHouseProp::cboNumRooms_Click()
{
    // Picks come only from the list 1 to 3, so a click needs no message; other values are left to
    // the change handler.
    const double count = Val(cboNumRooms->currentText());
    if (count == 1 || count == 2 || count == 3) {
        ShowRoomTabs(static_cast<int>(count));
        State().RoomCount = static_cast<std::int16_t>(count);
    }
}

// ---------------------------------------------------------------------------
// The name box

void frmHouseProp::cboHouseName_Click()
{
    ClearHighlight(cboHouseName);
    // An empty pick loads nothing.
    if (cboHouseName->currentText().isEmpty())
        return;
    // Loads the picked name's stored house into the boxes; loaded_ and the tick boxes follow what
    // SetFormValues writes.
    LoadPickedName(*cboHouseName, HouseData(), currentRecord_, [this] { return SetFormValues(); }, this);
}

void frmHouseProp::cboHouseName_LostFocus()
{
    Form_Activate();
}

void frmHouseProp::cboHouseName_Change()
{
    ClearHighlight(cboHouseName);
    // Save and Delete follow the name shown at once, so that they are never
    // found disabled for a name that may be saved.
    Form_Activate();
}

// ---------------------------------------------------------------------------
// "Negligible" boxes

bool frmHouseProp::ReadsNegligible(const QLineEdit* box)
{
    // Anything Val reads below 1e-20 counts as negligible, negative values included. As
    // ClearNewHouse's comment shows, emptying a box also ticks.
    return Val(box->text()) < 1e-20;
}

// Sets the tick from the source text alone and never disables a box. For example, typing "0" ticks
// it but leaves both boxes editable, and typing "5" unticks it and frees both unless a load is
// running.
void frmHouseProp::ApplyNegligibleRule(NorvCheckBox* box, const QLineEdit* source, QLineEdit* first,
                                       QLineEdit* second)
{
    const bool negligible = ReadsNegligible(source);
    box->setValue(negligible ? 1 : 0);
    // A box that is no longer ticked never holds its text boxes disabled;
    // whole-house loads settle the enabled state when they end.
    if (!negligible && loadDepth_ == 0) {
        first->setEnabled(true);
        second->setEnabled(true);
    }
}

void frmHouseProp::txtTheta_Change(int i)
{
    ClearHighlight(txtTheta[i]);
    // The thickness is both the value tested and the second of the pair it frees, together with
    // its QLL area.
    ApplyNegligibleRule(chkSurface[i], txtTheta[i], txtQLLArea[i], txtTheta[i]);
}

void frmHouseProp::txtDustLoad_Change(int j)
{
    ClearHighlight(txtDustLoad[j]);
    ApplyNegligibleRule(chkDust[j], txtDustLoad[j], txtDustArea[j], txtDustLoad[j]);
}

void frmHouseProp::txtTheta_LostFocus(int i)
{
    // Applies the rule again on leaving the box, with the text as it was left.
    ApplyNegligibleRule(chkSurface[i], txtTheta[i], txtQLLArea[i], txtTheta[i]);
}

void frmHouseProp::txtDustLoad_LostFocus(int j)
{
    ApplyNegligibleRule(chkDust[j], txtDustLoad[j], txtDustArea[j], txtDustLoad[j]);
}

void frmHouseProp::chkSurface_Click(int i)
{
    // Value 1 here means the click has just ticked the box. The texts are kept before they are
    // overwritten, and both boxes are disabled only after the negligible value is written.
    if (chkSurface[i]->Value() == 1) {
        PrevQLLArea[i] = txtQLLArea[i]->text();
        PrevTheta[i] = txtTheta[i]->text();
        const QString negligible = FormatForDisplay(NegligibleValue);
        SetFieldText(txtTheta[i], negligible);
        SetFieldText(txtQLLArea[i], negligible);
        txtQLLArea[i]->setEnabled(false);
        txtTheta[i]->setEnabled(false);
        return;
    }
    // The texts a click kept come back, empty when no click kept any; the
    // thickness written back then decides the tick again, also when it is
    // the text the box already showed.
    SetFieldText(txtQLLArea[i], PrevQLLArea[i]);
    SetFieldText(txtTheta[i], PrevTheta[i]);
    txtQLLArea[i]->setEnabled(true);
    txtTheta[i]->setEnabled(true);
    ApplyNegligibleRule(chkSurface[i], txtTheta[i], txtQLLArea[i], txtTheta[i]);
}

void frmHouseProp::chkDust_Click(int j)
{
    // Same as a surface tick for dust row j. Each box is disabled right after it gets the
    // negligible value, and the dust loading is written first, so its change handler finds the box
    // already ticked.
    if (chkDust[j]->Value() == 1) {
        const QString negligible = FormatForDisplay(NegligibleValue);
        PrevDustLoad[j] = txtDustLoad[j]->text();
        SetFieldText(txtDustLoad[j], negligible);
        txtDustLoad[j]->setEnabled(false);
        PrevDustArea[j] = txtDustArea[j]->text();
        SetFieldText(txtDustArea[j], negligible);
        txtDustArea[j]->setEnabled(false);
        return;
    }
    // The boxes are freed before the kept texts come back. The dust loading written back then
    // decides the tick again.
    txtDustLoad[j]->setEnabled(true);
    SetFieldText(txtDustLoad[j], PrevDustLoad[j]);
    txtDustArea[j]->setEnabled(true);
    SetFieldText(txtDustArea[j], PrevDustArea[j]);
    ApplyNegligibleRule(chkDust[j], txtDustLoad[j], txtDustArea[j], txtDustLoad[j]);
}

// Counts nested loads. Only the outermost BoxLoad's destructor runs SyncNegligibleEnabled. For
// example, depths 1, 2, 1, 0 sync once, at the end.
frmHouseProp::BoxLoad::BoxLoad(frmHouseProp& form) : form_(form)
{
    ++form_.loadDepth_;
}

frmHouseProp::BoxLoad::~BoxLoad()
{
    if (--form_.loadDepth_ == 0)
        form_.SyncNegligibleEnabled();
}

// Runs when the outermost load ends. It drops kept texts and settles which boxes are enabled from
// the final ticks.
void frmHouseProp::SyncNegligibleEnabled()
{
    // Texts kept by clicks on the house before are not brought back.
    for (auto* kept : {&PrevQLLArea, &PrevTheta})
        kept->fill(QString());
    for (auto* kept : {&PrevDustArea, &PrevDustLoad})
        kept->fill(QString());
    // Only a click that ticks a box disables its text boxes: a load that
    // ticks one (a negligible value, or a field without a value) leaves
    // them as they were, and one that unticks it frees them.
    for (int i = 0; i < 3 * RoomSlots; ++i) {
        if (chkSurface[i]->Value() != 1) {
            txtQLLArea[i]->setEnabled(true);
            txtTheta[i]->setEnabled(true);
        }
    }
    for (int j = 0; j < 2 * RoomSlots; ++j) {
        if (chkDust[j]->Value() != 1) {
            txtDustArea[j]->setEnabled(true);
            txtDustLoad[j]->setEnabled(true);
        }
    }
}

// ---------------------------------------------------------------------------
// OK, Cancel, Help

void frmHouseProp::cmdHP_OK_Click()
{
    ShellState& m = Shell();
    m.FieldError = false;
    SetHourglass();
    // ContinueAnswer starts at "1", the value that lets OK go on, so a stored house that matches
    // the entries needs no question.
    m.ContinueAnswer = QStringLiteral("1");

    CheckFields();
    // A bad field ends OK with its message; so does a search or comparison
    // that could not read the table.
    if (m.FieldError || !Search_HouseDB() || (m.HouseInDatabase && !CompareFields())) {
        SetDefaultPointer();
        return;
    }
    if (m.HouseInDatabase) {
        if (!m.EntryMatchesRecord)
            m.ContinueAnswer = QString::number(
                ShowMessage(m.ContinueUnsavedPrompt, m.OkCancelStyle, m.UnsavedInfoTitle, this));
    } else {
        m.ContinueAnswer = QString::number(
            ShowMessage(m.ContinueUnsavedPrompt, m.OkCancelStyle, m.NotInDatabaseTitle, this));
    }

    if (m.ContinueAnswer == QLatin1String("1")) {
        // The entries are taken over and no table operation is left pending before the caller's
        // onAccepted runs and the dialog closes. Any other answer leaves the dialog open with its
        // entries.
        AssignValues();
        State().DbOperation = DatabaseOperation::NoOperation;
        SetDefaultPointer();
        if (onAccepted)
            onAccepted();
        accept();
    }
    SetDefaultPointer();
}

void frmHouseProp::cmdHP_Canc_Click()
{
    // The entries recorded at load come back. QDialog::reject is called directly because this
    // class's reject() calls this handler, and calling it here would loop.
    State().RestoreOriginals = true;
    CancelHouseProp(*this);
    QDialog::reject();
}

void frmHouseProp::reject()
{
    cmdHP_Canc_Click();
}

void frmHouseProp::cmdHP_Help_Click()
{
    // The title band is greyed and focus moves to OK before the large help viewer opens with the
    // key "HouseProp".
    SetBackColour(lblTitle, TitleGreyColour);
    cmdHP_OK->setFocus();
    State().HelpTopicKey = "HouseProp";
    ShowHelp(HelpViewerKind::Large, this, lblTitle);
}

// ---------------------------------------------------------------------------
// New House, Save, Delete

void frmHouseProp::cmdNewHouseP_Click()
{
    ShellState& m = Shell();
    SetHourglass();
    // An empty name needs no question: focus goes to the name box and nothing is cleared.
    CheckFieldsEmpty();
    if (HouseNameEmpty) {
        SetDefaultPointer();
        cboHouseName->setFocus();
        return;
    }
    if (!Search_HouseDB()) {
        SetDefaultPointer();
        return;
    }
    // A house not in the table always asks before clearing. A stored house asks only when the
    // entries differ from it, and a failed comparison ends the click.
    if (!m.HouseInDatabase) {
        m.MsgAnswer = QString::number(
            ShowMessage(m.ClearUnsavedPrompt, MsgStyle::OkCancel, m.NotInDatabaseTitle, this));
    } else {
        if (!CompareFields()) {
            SetDefaultPointer();
            return;
        }
        m.MsgAnswer = QStringLiteral("1");
        if (!m.EntryMatchesRecord)
            m.MsgAnswer = QString::number(
                ShowMessage(m.ClearUnsavedPrompt, m.OkCancelStyle, m.NotInDatabaseTitle, this));
    }
    // An answer of "2" keeps the entries and puts focus back in the name box.
    if (m.MsgAnswer == QLatin1String("2")) {
        cboHouseName->setFocus();
        SetDefaultPointer();
        return;
    }
    ClearNewHouse();
    SetDefaultPointer();
}

void frmHouseProp::ClearNewHouse()
{
    // The entries no longer come from a stored house.
    loaded_.reset();
    // The enabled states are settled when this scope ends, after every tick below is set.
    const BoxLoad load(*this);
    cboHouseName->setEditText(QString());
    cboHouseName->setFocus();
    // Setting "1" raises the count handler, which hides the other room tabs and sets RoomCount to
    // 1.
    cboNumRooms->setEditText(QStringLiteral("1"));
    for (int r = 0; r < RoomSlots; ++r) {
        txtArea[r]->clear();
        txtHeight[r]->clear();
    }
    // Emptying a thickness or dust loading ticks its box, so the box is
    // cleared after its texts.
    for (int i = 0; i < 3 * RoomSlots; ++i) {
        txtQLLArea[i]->clear();
        txtTheta[i]->clear();
        chkSurface[i]->setValue(0);
    }
    for (int j = 0; j < 2 * RoomSlots; ++j) {
        txtDustArea[j]->clear();
        txtDustLoad[j]->clear();
        txtAirEx[j]->clear();
        chkDust[j]->setValue(0);
    }
    // The air-density label is cleared too, though no box edits it.
    lblDensAir->clear();
    for (QLineEdit* box : txtDens)
        box->clear();
    for (QLineEdit* box : txtMTC)
        box->clear();
    txtRoomTemp->clear();
    txtVolFract->clear();
    SSTab1->setCurrentIndex(0);
}

void frmHouseProp::cmdSave_Click()
{
    ShellState& m = Shell();
    m.FieldError = false;
    SetHourglass();
    CheckFields();
    if (m.FieldError) {
        SetDefaultPointer();
        return;
    }
    // No operation stays pending if the search or comparison fails.
    State().DbOperation = DatabaseOperation::NoOperation;
    if (!Search_HouseDB() || (m.HouseInDatabase && !CompareFields())) {
        SetDefaultPointer();
        return;
    }
    // Three outcomes. A house not yet stored goes to an addition confirmation. A stored, identical
    // house gets a "cannot save" message. A stored house with different entries goes to
    // clarification, which may confirm under a new name.
    if (!m.HouseInDatabase) {
        State().DbOperation = DatabaseOperation::HouseAddition;
        SetBackColour(lblTitle, TitleGreyColour);
        ShowConfirmation();
    } else {
        if (m.EntryMatchesRecord) {
            m.MsgAnswer = QString::number(
                ShowMessage(m.HouseExistsPrompt, m.FieldCheckStyle, m.CannotSaveHouseTitle, this));
            State().DbOperation = DatabaseOperation::NoOperation;
        } else {
            State().DbOperation = DatabaseOperation::HouseClarification;
            SetBackColour(lblTitle, TitleGreyColour);
            ShowClarification();
        }
    }
    SetDefaultPointer();
}

void frmHouseProp::cmdDBDel_Click()
{
    // Delete checks no fields. A search that fails ends the click, as the search reports it.
    State().DbOperation = DatabaseOperation::NoOperation;
    if (!Search_HouseDB())
        return;
    // A stored house is deleted from the table. A name not in the table gets
    // HouseSimulationDeletion instead.
    State().DbOperation = Shell().HouseInDatabase ? DatabaseOperation::HouseDeletion
                                                  : DatabaseOperation::HouseSimulationDeletion;
    SetBackColour(lblTitle, TitleGreyColour);
    ShowConfirmation();
}

void frmHouseProp::ShowConfirmation()
{
    // The result is not used here, because the confirmation reports a failed write itself. Save
    // and Delete are then reset for the name the reload left.
    ShowHouseConfirmation(*this);
    Form_Activate();
}

void frmHouseProp::ShowClarification()
{
    // Describes the name, table and field that the clarification compares against, and how it
    // opens the confirmation with the new name chosen in it.
    ClarifySide side;
    side.name = cboHouseName->currentText();
    side.callerTitle = lblTitle;
    side.table = QString::fromLatin1(HouseTableName);
    side.nameField = QStringLiteral("HouseName");
    side.showConfirmation = [this](const frmdbClarify& clarify) {
        return ShowHouseConfirmation(*this, clarify.NewName());
    };
    {
        // The clarification is parented to this dialog only while it is shown. It is destroyed at
        // the end of this block, before Save and Delete are reset.
        frmdbClarify clarify(side, isVisible() ? this : nullptr);
        RunModal(&clarify);
    }
    Form_Activate();
}

}  // namespace dwello
