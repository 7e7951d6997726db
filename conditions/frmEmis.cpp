/*
 * Builds the Emissions dialog: one tab per room slot, four source frames per tab and the water
 * frame on the first room's tab, then runs the load. A source option selected by the user or by
 * SelectKind runs its _Click handler, which redraws the frame's sketch through ShowProfile and
 * shows, hides, enables or clears the rate and time boxes. Form_Load resets every box and selects
 * No Emission in the shown rooms; BeforeShowLoaded redoes only what changed in the room count or
 * bathroom since the last layout, tracked in laidOutRooms_ and laidOutBathroom_. OK emits
 * okClicked, then checks and assigns through RunOk; Cancel and Escape unload.
 */
#include "conditions/frmEmis.h"

#include "conditions/CancelSimTime.h"
#include "conditions/ProfileSketch.h"
#include "shell/AppState.h"
#include "shell/NumericCheck.h"
#include "shell/UiHelpers.h"
#include "shell/WindowKeys.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace dwello {

namespace {

// The tab strip above the pages of SSTab1: frame places on a tab are given
// from the control's top, the pages begin below the strip.
constexpr double TabStripTwips = 360;

// Indexed by compartment k: 0 air, 1 soft surfaces, 2 hard surfaces, 3 wallboard.
constexpr std::array<const char*, SourcesPerRoom> FrameCaptions{
    "into Air", "onto Soft Surfaces", "onto Hard Surfaces", "onto Wallboard"};

}  // namespace

frmEmis::frmEmis(QWidget* parent)
    : ConditionDialog(QStringLiteral("Emissions"), 10920, 6480, parent)
{
    PlaceTwips(lblTitle, 0, 0, 10905, 255);

    SSTab1 = new QTabWidget(this);
    SSTab1->setFont(ProgramFont(8.25, true));
    PlaceTwips(SSTab1, 120, 480, 10695, 5415);
    // Every room slot gets its tab up front; Form_Load and BeforeShowLoaded only show or hide
    // them.
    for (int n = 0; n < RoomSlots; ++n)
        BuildRoomTab(n);

    Command1 = MakeButton(this, QStringLiteral("Default shower"), 120, 6000, 1935);
    cmdE_OK = MakeButton(this, QStringLiteral("O&K"), 7080, 6000, 1095);
    cmdE_Canc = MakeButton(this, QStringLiteral("&Cancel"), 8400, 6000, 1095);
    cmdE_Help = MakeButton(this, QStringLiteral("&Help"), 9720, 6000, 1095);
    EnterPressesFocusedButton(this, cmdE_OK);

    connect(Command1, &QPushButton::clicked, this, &frmEmis::Command1_Click);
    connect(cmdE_OK, &QPushButton::clicked, this, &frmEmis::cmdE_OK_Click);
    connect(cmdE_Canc, &QPushButton::clicked, this, &frmEmis::cmdE_Canc_Click);
    connect(cmdE_Help, &QPushButton::clicked, this, &frmEmis::cmdE_Help_Click);

    // The load runs last because Form_Load writes into every control built above.
    RunLoad();
}

void frmEmis::BuildRoomTab(int room)
{
    auto* page = new QWidget;
    SSTab1->addTab(page, QStringLiteral("Room %1").arg(room + 1));
    for (int k = 0; k < SourcesPerRoom; ++k)
        BuildSourceFrame(room, k, page);
    // Only room index 0 has the water frame; the other rooms' frames widen into that place.
    if (room == 0)
        BuildWaterFrame(page);
}

void frmEmis::BuildSourceFrame(int room, int k, QWidget* page)
{
    SourceFrame& f = Source[room][k];
    // Odd k is the right column and k of 2 or more the bottom row: k 3 (wallboard) is bottom
    // right.
    const bool right = k % 2 == 1;
    const bool bottom = k >= 2;

    // Room 1 leaves the right-hand side to the water frame.
    double left = 120, width = 3615, boxLeft = 2400, labelLeft = 1680;
    // Example: room index 1, k 1 gives left 4440, width 4215, boxes at 2760 and captions at 2040.
    if (room == 0) {
        left = right ? 3840 : 120;
    } else {
        left = right ? 4440 : 120;
        width = right ? 4215 : 4095;
        boxLeft = right ? 2760 : 2640;
        labelLeft = right ? 2040 : 1920;
    }
    double top = bottom ? 2900 : 380;
    // Rows start at 380 and 2900, except the first room's wallboard and the fourth room's bottom
    // row at 2880 and the fourth room's top row at 360.
    if ((room == 0 && k == 3) || (room == 3 && bottom))
        top = 2880;
    else if (room == 3)
        top = 360;

    f.frame = new QGroupBox(QString::fromLatin1(FrameCaptions[k]), page);
    f.frame->setFont(ProgramFont(8.25, true));
    // Places are given from the tab control's top, so the strip is subtracted: a top of 380 lands
    // 20 twips into the page.
    PlaceTwips(f.frame, left, top - TabStripTwips, width, 2415);

    QWidget* fr = f.frame;
    // Example: room index 1, k 3 gives "R2_3", making each frame's object names unique.
    const QString suffix = QStringLiteral("R%1_%2").arg(room + 1).arg(k);
    f.optNoEmis = MakeOption(fr, QStringLiteral("No Emission"), 120, 360, 1500);
    f.optConst = MakeOption(fr, QStringLiteral("Constant"), 120, 600, 1500);
    f.optPulse = MakeOption(fr, QStringLiteral("Pulse"), 120, 840, 1500);
    f.optNoEmis->setObjectName(QStringLiteral("optNoEmis") + suffix);
    f.optConst->setObjectName(QStringLiteral("optConst") + suffix);
    f.optPulse->setObjectName(QStringLiteral("optPulse") + suffix);

    f.txtE = MakeNumberBox(fr, boxLeft, 1200);
    f.txtt1 = MakeNumberBox(fr, boxLeft, 1560);
    f.txtt2 = MakeNumberBox(fr, boxLeft, 1920);
    f.txtE->setObjectName(QStringLiteral("txtE") + suffix);
    f.txtt1->setObjectName(QStringLiteral("txtt1") + suffix);
    f.txtt2->setObjectName(QStringLiteral("txtt2") + suffix);
    // The caption ends 45 twips short of its box: for the first room 2400 - 1680 - 45 = 675 twips.
    const double labelWidth = boxLeft - labelLeft - 45;
    f.lblE = MakeCaption(fr, QStringLiteral("E (g/h)"), labelLeft, 1215, labelWidth);
    f.lblt1 = MakeCaption(fr, QStringLiteral("t1 (h)"), labelLeft, 1575, labelWidth);
    f.lblt2 = MakeCaption(fr, QStringLiteral("t2 (h)"), labelLeft, 1935, labelWidth);

    f.Picture = new ProfileSketch(fr);
    f.Picture->setObjectName(QStringLiteral("Picture") + suffix);
    f.lbl1 = MakeCaption(fr, QStringLiteral("E "), 120, 1395, 135);
    f.lbl4 = MakeCaption(fr, QStringLiteral("0"), 120, 1725, 135);
    f.lbl2 = MakeCaption(fr, QStringLiteral("  t1"), 480, 2040, 375);
    f.lbl3 = MakeCaption(fr, QStringLiteral("  t2"), 1080, 2040, 375);

    // toggled() fires for the option switched off as well; acting only on `on` runs one handler
    // per selection.
    connect(f.optNoEmis, &QRadioButton::toggled, this,
            [this, room, k](bool on) { if (on) optNoEmis_Click(room, k); });
    connect(f.optConst, &QRadioButton::toggled, this,
            [this, room, k](bool on) { if (on) optConst_Click(room, k); });
    connect(f.optPulse, &QRadioButton::toggled, this,
            [this, room, k](bool on) { if (on) optPulse_Click(room, k); });
    for (QLineEdit* box : {f.txtE, f.txtt1, f.txtt2})
        connect(box, &QLineEdit::textChanged, this, [box] { ClearHighlight(box); });
}

void frmEmis::BuildWaterFrame(QWidget* page)
{
    frmWater = new QGroupBox(QStringLiteral("Water"), page);
    frmWater->setFont(ProgramFont(8.25, true));
    PlaceTwips(frmWater, 7560, 360 - TabStripTwips, 3015, 4935);

    const std::array<const char*, 3> options{"No Emission", "Shower", "Bath"};
    for (int i = 0; i < 3; ++i) {
        // The options stack 240 twips apart (360, 600, 840) in WaterUseType index order.
        optWaterUseType[i] = MakeOption(frmWater, QString::fromLatin1(options[i]), 120,
                                        360 + 240 * i, 1500);
        optWaterUseType[i]->setObjectName(QStringLiteral("optWaterUseType_%1").arg(i));
    }

    const std::array<const char*, 5> captions{"Transfer Efficiency (%)", "Start time, t1 (h)",
                                              "Duration (minutes)", "Concentration, mg/L",
                                              "Volume, L"};
    // Pointers to the member fields let the loop store each new box into its own field.
    const std::array<QLineEdit**, 5> boxes{&txtTE, &txtTEt1, &txtTEt2, &txtTEConc, &txtTEVol};
    for (int i = 0; i < 5; ++i) {
        // Rows are 480 apart (1200 to 3120); the caption starts 90 above its box and is 465 high,
        // room for two wrapped lines.
        const double top = 1200 + 480 * i;
        // The boxes stand a little right of 1800 twips, so that the captions
        // break only between words.
        *boxes[i] = MakeNumberBox(frmWater, 1935, top);
        Label1[i] = MakeCaption(frmWater, QString::fromLatin1(captions[i]), 120, top - 90, 1770,
                                Qt::AlignLeft | Qt::AlignVCenter, 465);
        Label1[i]->setWordWrap(true);
        Label1[i]->setFont(ProgramFont(8.25));
        // Fitting comes after word wrap and the regular font are set, so the wrapped caption is
        // the one measured.
        FitCaption(Label1[i]);
        QLineEdit* box = *boxes[i];
        connect(box, &QLineEdit::textChanged, this, [box] { ClearHighlight(box); });
    }
    (*boxes[0])->setObjectName(QStringLiteral("txtTE"));
}

// Same order as the water captions: efficiency, start, duration, concentration, volume.
std::array<QLineEdit*, 5> frmEmis::WaterBoxes() const
{
    return {txtTE, txtTEt1, txtTEt2, txtTEConc, txtTEVol};
}

// ---------------------------------------------------------------------------
// Load and layout

void frmEmis::Form_Load()
{
    const SimState& s = State();
    SetHourglass();
    CentreOnScreen(this);
    // Every box is written "0" before the options are selected, so the No Emission handlers find
    // zeroed boxes.
    InitFormValues();

    // The first room's tab is always shown, so its frames are always reset.
    for (int k = 0; k < SourcesPerRoom; ++k)
        SelectKind(0, k, SourceKind::NoEmission);

    optWaterUseType[WaterUseType::Shower]->setEnabled(s.HasBathroom);
    optWaterUseType[WaterUseType::Bath]->setEnabled(s.HasBathroom);
    // No Emission is checked whether or not the house has a bathroom.
    optWaterUseType[WaterUseType::NoEmission]->setChecked(true);

    ShowTab(SSTab1, 0, true);
    // Hidden tabs keep their frames as they are; only shown rooms get No Emission. Example:
    // RoomCount 2 shows tab indices 0 and 1.
    for (int n = 1; n < RoomSlots; ++n) {
        const bool shown = n < s.RoomCount;
        ShowTab(SSTab1, n, shown);
        if (shown)
            for (int k = 0; k < SourcesPerRoom; ++k)
                SelectKind(n, k, SourceKind::NoEmission);
    }
    SSTab1->setCurrentIndex(0);
    // BeforeShowLoaded compares against these to find what changed between showings.
    laidOutRooms_ = s.RoomCount;
    laidOutBathroom_ = s.HasBathroom;

    // TakeOriginals is set before CancelEmis, which the registry also uses as the step's Snapshot.
    State().TakeOriginals = true;
    CancelEmis();
    SetDefaultPointer();
}

QWidget* frmEmis::OpeningFocus() const
{
    return cmdE_OK;
}

void frmEmis::InitFormValues()
{
    // Zeroes rooms 0 to MaxRooms - 1 whether or not their tabs are shown.
    for (int n = 0; n < MaxRooms; ++n)
        ZeroRoomBoxes(n);
    for (QLineEdit* box : WaterBoxes())
        SetFieldText(box, QStringLiteral("0"));
    SetWaterEnabled(State().HasBathroom);
}

void frmEmis::ZeroRoomBoxes(int room)
{
    for (SourceFrame& f : Source[room])
        for (QLineEdit* box : {f.txtE, f.txtt1, f.txtt2})
            SetFieldText(box, QStringLiteral("0"));
}

void frmEmis::SetWaterEnabled(bool enabled)
{
    Command1->setEnabled(enabled);
    frmWater->setEnabled(enabled);
    // All three options follow `enabled`, so enabling also re-enables Shower and Bath.
    for (QRadioButton* option : optWaterUseType)
        option->setEnabled(enabled);
    for (QLineEdit* box : WaterBoxes())
        box->setEnabled(enabled);
}

void frmEmis::BeforeShowLoaded()
{
    const SimState& s = State();
    // With the room count unchanged nothing is redone, so typed entries survive between showings.
    if (s.RoomCount != laidOutRooms_) {
        for (int n = 1; n < RoomSlots; ++n) {
            const bool shown = n < s.RoomCount;
            // Only rooms beyond the previous count are reset: going from 2 to 4 rooms resets
            // indices 2 and 3, while going from 4 to 2 only hides them.
            if (shown && n >= laidOutRooms_) {
                // A room shown anew starts as a freshly loaded one.
                if (n < MaxRooms)
                    ZeroRoomBoxes(n);
                for (int k = 0; k < SourcesPerRoom; ++k)
                    SelectKind(n, k, SourceKind::NoEmission);
            }
            // A tab that goes while shown gives its place to the first one.
            ShowTab(SSTab1, n, shown);
        }
        laidOutRooms_ = s.RoomCount;
    }
    // Losing the bathroom disables the water controls and forces No Emission; gaining one enables
    // them and keeps the current choice.
    if (s.HasBathroom != laidOutBathroom_) {
        SetWaterEnabled(s.HasBathroom);
        if (!s.HasBathroom)
            optWaterUseType[WaterUseType::NoEmission]->setChecked(true);
        laidOutBathroom_ = s.HasBathroom;
    }
}

// ---------------------------------------------------------------------------
// Source options

std::optional<SourceKind> frmEmis::KindOf(int room, int k) const
{
    const SourceFrame& f = Source[room][k];
    if (f.optNoEmis->isChecked())
        return SourceKind::NoEmission;
    if (f.optConst->isChecked())
        return SourceKind::Constant;
    if (f.optPulse->isChecked())
        return SourceKind::Pulse;
    // Before any option is selected none of the three is checked.
    return std::nullopt;
}

void frmEmis::SelectKind(int room, int k, SourceKind kind)
{
    SourceFrame& f = Source[room][k];
    // Any kind other than No Emission or Constant picks the Pulse option.
    QRadioButton* option = kind == SourceKind::NoEmission ? f.optNoEmis
        : kind == SourceKind::Constant                    ? f.optConst
                                                          : f.optPulse;
    // Checking an unchecked option emits toggled(true), whose connection runs the handler; an
    // option already checked emits nothing, so the handler is called directly below, running it
    // exactly once either way.
    if (!option->isChecked()) {
        option->setChecked(true);  // runs the handler through toggled()
        return;
    }
    switch (kind) {
    case SourceKind::NoEmission: optNoEmis_Click(room, k); break;
    case SourceKind::Constant: optConst_Click(room, k); break;
    case SourceKind::Pulse: optPulse_Click(room, k); break;
    }
}

void frmEmis::ShowProfile(SourceFrame& f, SourceKind kind)
{
    // Starting from the current profile matters because Apply keeps what a kind leaves
    // unmentioned, such as the zero tick.
    SourceProfile profile = f.Picture->Profile();
    profile.Apply(kind);
    f.Picture->SetProfile(profile);
    f.lbl1->setVisible(profile.labelE);
    f.lbl4->setVisible(profile.labelZero);
    f.lbl2->setVisible(profile.labelT1);
    f.lbl3->setVisible(profile.labelT2);
}

void frmEmis::optNoEmis_Click(int room, int k)
{
    SourceFrame& f = Source[room][k];
    ShowProfile(f, SourceKind::NoEmission);
    // lblE is left as it was while its box shows a disabled "0".
    f.lblt1->hide();
    f.lblt2->hide();
    f.txtE->show();
    f.txtE->setEnabled(false);
    SetFieldText(f.txtE, QStringLiteral("0"));
    f.txtt1->hide();
    f.txtt2->hide();
}

void frmEmis::optConst_Click(int room, int k)
{
    SourceFrame& f = Source[room][k];
    ShowProfile(f, SourceKind::Constant);
    f.txtE->show();
    f.txtE->setEnabled(true);
    f.txtt1->hide();
    f.txtt2->hide();
    f.lblE->show();
    f.lblt1->hide();
    f.lblt2->hide();
    // Room 1 keeps the rate typed and the focus on the option.
    if (room > 0) {
        f.txtE->clear();
        f.txtE->setFocus(Qt::OtherFocusReason);
    }
}

void frmEmis::optPulse_Click(int room, int k)
{
    SourceFrame& f = Source[room][k];
    ShowProfile(f, SourceKind::Pulse);
    f.txtE->show();
    f.txtt1->show();
    f.txtt2->show();
    f.txtE->setEnabled(true);
    // The boxes are cleared in every room, but only rooms after the first take the focus.
    if (room > 0)
        f.txtE->setFocus(Qt::OtherFocusReason);
    f.txtE->clear();
    f.txtt1->clear();
    f.txtt2->clear();
    f.lblE->show();
    f.lblt1->show();
    f.lblt2->show();
}

// ---------------------------------------------------------------------------
// Buttons

void frmEmis::Command1_Click()
{
    // Sets the shower preset: efficiency 63 %, start 0 h, duration 7 minutes, concentration 0.01
    // mg/L, volume 20 L.
    optWaterUseType[WaterUseType::Shower]->setChecked(true);
    SetFieldText(txtTE, QStringLiteral("63"));
    SetFieldText(txtTEt1, QStringLiteral("0"));
    SetFieldText(txtTEt2, QStringLiteral("7"));
    SetFieldText(txtTEConc, QStringLiteral("0.01"));
    SetFieldText(txtTEVol, QStringLiteral("20"));
}

void frmEmis::cmdE_OK_Click()
{
    // Emitted before the check, so the main window resets its progress bar even when a field is
    // bad.
    emit okClicked();
    RunOk([this] { CheckFields(Shell().FieldError); },
          [this] {
              AssignValues();
              // Runs only after the check found nothing, together with the assignment.
              State().DbOperation = DatabaseOperation::NoOperation;
          });
}

void frmEmis::cmdE_Canc_Click()
{
    // Clearing the loaded flag before hiding makes the next showing run Form_Load again.
    MarkUnloaded();
    QDialog::reject();
}

void frmEmis::reject()
{
    // Escape reaches reject(), so it unloads the dialog exactly as Cancel does.
    cmdE_Canc_Click();
}

void frmEmis::cmdE_Help_Click()
{
    // The focus is put on OK before the help viewer opens.
    cmdE_OK->setFocus();
    OpenHelp(HelpViewerKind::Large, "Emis");
}

}  // namespace dwello
