/*
 * Builds and runs the initial-concentration dialog: four room columns by four compartment rows
 * plus one outdoor box, all placed in twips. Form_Load writes "0" into every box and hides the
 * columns of absent rooms. BeforeShowLoaded lays the columns out again only when the room count
 * has changed, and it zeroes any column that reappears. OK hands CheckFields and then AssignValues
 * to RunOk; Cancel and Escape unload without storing. An event filter on each chained box turns Up
 * and Down into moves along the chain.
 */
#include "conditions/frmInitConc.h"

#include "conditions/BoxNumbers.h"
#include "shell/AppState.h"
#include "shell/NumericCheck.h"
#include "shell/UiHelpers.h"
#include "shell/WindowKeys.h"

#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <vector>

namespace dwello {

namespace {

// No character test, zero permitted, the message always before the focus.
constexpr NumericCheckOptions ConcBoxSteps{false, true, true, 0};

// Left edges of the four room columns, 1080 twips apart: room 3's heading and boxes start at 3840.
constexpr std::array<double, RoomSlots> ColumnLeft{1680, 2760, 3840, 4920};

// The superscript three of the unit captions.
QString CubeSign()
{
    const std::string& sign = State().SuperscriptThree;
    return sign.empty() ? QStringLiteral("\u00B3") : QString::fromStdString(sign);
}

}  // namespace

frmInitConc::frmInitConc(QWidget* parent)
    : ConditionDialog(QStringLiteral("Initial Concentrations"), 6375, 4455, parent)
{
    PlaceTwips(lblTitle, 0, 0, 6375, 255);

    framAdvConc = new QGroupBox(
        QStringLiteral("Initial Concentrations (ng/m") + CubeSign() + QLatin1Char(')'), this);
    PlaceTwips(framAdvConc, 120, 360, 6135, 2715);
    FitCaption(framAdvConc);
    Label24 = MakeCaption(framAdvConc, QStringLiteral("Air"), 240, 720, 1335);
    Label2 = MakeCaption(framAdvConc, QStringLiteral("Soft Surfaces"), 240, 1200, 1335);
    Label3 = MakeCaption(framAdvConc, QStringLiteral("Hard Surfaces"), 240, 1680, 1335);
    Label4 = MakeCaption(framAdvConc, QStringLiteral("Wallboard"), 240, 2160, 1335);

    const std::array<QLabel**, RoomSlots> headings{&Label5, &Label6, &Label7, &Label10};
    for (int n = 0; n < RoomSlots; ++n) {
        *headings[n] = MakeCaption(framAdvConc, QStringLiteral("Room %1").arg(n + 1),
                                   ColumnLeft[n], 360, 975, Qt::AlignCenter);
        std::array<QLineEdit*, 4>& column = RoomBoxes(n);
        for (int i = 0; i < 4; ++i) {
            // Rows stack 480 twips apart from 720, giving tops of 720, 1200, 1680 and 2160, the
            // same tops as the Air, Soft Surfaces, Hard Surfaces and Wallboard captions.
            column[i] = MakeNumberBox(framAdvConc, ColumnLeft[n], 720 + 480 * i);
            column[i]->setObjectName(QStringLiteral("txtInitConcR%1_%2").arg(n + 1).arg(i));
        }
    }

    Frame1 = new QGroupBox(this);
    PlaceTwips(Frame1, 120, 3120, 6135, 735);
    Label8 = MakeCaption(Frame1, QStringLiteral("Outdoor Air"), 240, 240, 1335);
    txtInitConcOut = MakeNumberBox(Frame1, 1680, 240);
    txtInitConcOut->setObjectName(QStringLiteral("txtInitConcOut"));
    Label9 = MakeCaption(Frame1, QStringLiteral("ng/m") + CubeSign(), 2760, 240, 735);

    cmdInitConc_OK = MakeButton(this, QStringLiteral("O&K"), 2520, 3960, 1095);
    cmdInitConc_Canc = MakeButton(this, QStringLiteral("&Cancel"), 3840, 3960, 1095);
    cmdInitConc_Help = MakeButton(this, QStringLiteral("&Help"), 5160, 3960, 1095);
    EnterPressesFocusedButton(this, cmdInitConc_OK);

    // Every checked box: a change of text ends its highlight; Up and Down
    // walk the chain (room 4's boxes belong to no chain).
    std::vector<QLineEdit*> chain;
    // Only rooms below MaxRooms join the chain, with the outdoor box last. This one order drives
    // the text-change hook, the Up/Down filter and the tab order.
    for (int n = 0; n < MaxRooms; ++n)
        chain.insert(chain.end(), RoomBoxes(n).begin(), RoomBoxes(n).end());
    chain.push_back(txtInitConcOut);
    QWidget* previous = nullptr;
    for (QLineEdit* box : chain) {
        connect(box, &QLineEdit::textChanged, this, [box] { ClearHighlight(box); });
        box->installEventFilter(this);
        if (previous)
            setTabOrder(previous, box);
        previous = box;
    }
    setTabOrder(previous, cmdInitConc_OK);
    setTabOrder(cmdInitConc_OK, cmdInitConc_Canc);
    setTabOrder(cmdInitConc_Canc, cmdInitConc_Help);

    connect(cmdInitConc_OK, &QPushButton::clicked, this, &frmInitConc::cmdInitConc_OK_Click);
    connect(cmdInitConc_Canc, &QPushButton::clicked, this, &frmInitConc::cmdInitConc_Canc_Click);
    connect(cmdInitConc_Help, &QPushButton::clicked, this, &frmInitConc::cmdInitConc_Help_Click);

    RunLoad();
}

const std::array<QLineEdit*, 4>& frmInitConc::RoomBoxes(int room) const
{
    return const_cast<frmInitConc*>(this)->RoomBoxes(room);
}

std::array<QLineEdit*, 4>& frmInitConc::RoomBoxes(int room)
{
    switch (room) {
    case 0: return txtInitConcR1;
    case 1: return txtInitConcR2;
    case 2: return txtInitConcR3;
    // Any index other than 0, 1 or 2, negative ones included, yields room 4's boxes; ColumnHeading
    // maps rooms the same way.
    default: return txtInitConcR4;
    }
}

QLabel* frmInitConc::ColumnHeading(int room) const
{
    switch (room) {
    case 0: return Label5;
    case 1: return Label6;
    case 2: return Label7;
    default: return Label10;
    }
}

void frmInitConc::Form_Load()
{
    SetHourglass();
    CentreOnScreen(this);
    State().TakeOriginals = true;  // this dialog keeps no snapshot of its own
    // fresh is true here, so LayOutRooms zeroes nothing; the loop below then writes "0" into every
    // box, hidden columns included.
    LayOutRooms(State().RoomCount, true);
    for (int n = 0; n < RoomSlots; ++n)
        for (QLineEdit* box : RoomBoxes(n))
            SetFieldText(box, QStringLiteral("0"));
    SetFieldText(txtInitConcOut, QStringLiteral("0"));
    SetDefaultPointer();
}

void frmInitConc::BeforeShowLoaded()
{
    // A later showing redoes the layout only if the room count differs from the last layout, and
    // it passes fresh as false so that columns that reappear are reset.
    if (State().RoomCount != laidOutRooms_)
        LayOutRooms(State().RoomCount, false);
}

void frmInitConc::LayOutRooms(int roomCount, bool fresh)
{
    // Room 1's column is never touched here. Example: going from 2 rooms to 4, rooms 3 and 4 are
    // shown and zeroed while room 2 keeps its entries. Going from 3 rooms to 2, room 3 is hidden
    // with its values, which are zeroed when it reappears.
    for (int n = 1; n < RoomSlots; ++n) {
        const bool shown = n < roomCount;
        if (shown && !fresh && n >= laidOutRooms_) {
            for (QLineEdit* box : RoomBoxes(n))
                SetFieldText(box, QStringLiteral("0"));
        }
        for (QLineEdit* box : RoomBoxes(n))
            box->setVisible(shown);
        ColumnHeading(n)->setVisible(shown);
    }
    laidOutRooms_ = roomCount;
}

void frmInitConc::CheckFields()
{
    // Rooms 1 to 3 whether shown or not: a hidden column holds "0" or
    // what an earlier OK accepted.
    for (int n = 0; n < MaxRooms; ++n)
        for (QLineEdit* box : RoomBoxes(n))
            if (!CheckNumericField(box, ConcBoxSteps))
                return;
    // The outdoor box is checked only after every room box has passed; the first failure ends the
    // checks.
    CheckNumericField(txtInitConcOut, ConcBoxSteps);
}

void frmInitConc::AssignValues()
{
    SimState& s = State();
    s.OutdoorConc = StoredNumber(txtInitConcOut->text());
    // A room count below 1 still stores room 1, and no more than RoomSlots columns are stored. Row
    // i lands at InitConc index i+1.
    const int rooms = std::clamp<int>(s.RoomCount, 1, RoomSlots);
    for (int n = 0; n < rooms; ++n)
        for (int i = 0; i < 4; ++i)
            s.InitConc[i + 1][n] = StoredNumber(RoomBoxes(n)[i]->text());
}

void frmInitConc::cmdInitConc_OK_Click()
{
    RunOk([this] { CheckFields(); },
          [this] {
              AssignValues();
              State().DbOperation = DatabaseOperation::NoOperation;
          });
}

void frmInitConc::cmdInitConc_Canc_Click()
{
    MarkUnloaded();
    // QDialog::reject is called directly because this class overrides reject to call this handler,
    // so a virtual call would loop forever.
    QDialog::reject();
}

void frmInitConc::reject()
{
    cmdInitConc_Canc_Click();
}

void frmInitConc::cmdInitConc_Help_Click()
{
    cmdInitConc_OK->setFocus();
    OpenHelp(HelpViewerKind::Small, "InitialConc");
    cmdInitConc_OK->setFocus();
}

// The focus goes to OK when the dialog is shown and when the help viewer
// closes, but not when a field check's message closes: the failed box keeps
// the focus then.
QWidget* frmInitConc::OpeningFocus() const
{
    return cmdInitConc_OK;
}

QWidget* frmInitConc::ChainNeighbour(QWidget* box, int step) const
{
    std::vector<QWidget*> chain;
    for (int n = 0; n < MaxRooms; ++n)
        for (QLineEdit* b : RoomBoxes(n))
            chain.push_back(b);
    chain.push_back(txtInitConcOut);
    const auto at = std::find(chain.begin(), chain.end(), box);
    if (at == chain.end())
        return nullptr;
    // Boxes of hidden columns are passed over.
    for (auto i = at - chain.begin() + step; i >= 0 && i < static_cast<long>(chain.size());
         i += step) {
        if (!chain[i]->isHidden())
            return chain[i];
    }
    return cmdInitConc_OK;
}

bool frmInitConc::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Down || key == Qt::Key_Up) {
            if (QWidget* target = ChainNeighbour(static_cast<QWidget*>(watched),
                                                 key == Qt::Key_Down ? 1 : -1))
                target->setFocus(Qt::OtherFocusReason);
        }
    }
    // The key goes on to ConditionDialog even after a move, and its answer decides whether the
    // event stops.
    return ConditionDialog::eventFilter(watched, event);
}

}  // namespace dwello
