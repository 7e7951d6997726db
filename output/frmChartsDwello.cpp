/*
 * Builds the Charts dialog and redraws its XY chart from the temporary result files whenever the
 * quantity option or a tick box changes. BuildControls lays out the options, the room and
 * compartment boxes, the buttons, the name frames and the chart view. Load hides the boxes of
 * absent rooms, sets the default ticks and selects Fugacity, whose handler draws. Each box click
 * ends in OptResult_Click, which titles the chart, enables or disables the water and air
 * circulator boxes, and calls Draw. Draw loads the ticked boxes' series, rebuilds the axes and
 * lines, keeps the series in series_ and reports any file fault through notice_.
 */
#include "output/frmChartsDwello.h"

#include <QChart>
#include <QChartView>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QValueAxis>
#include <QVBoxLayout>

#include "shell/HelpTopics.h"
#include "shell/NorvCheckBox.h"
#include "shell/ProgramFolders.h"
#include "shell/UiHelpers.h"
#include "shell/WindowKeys.h"

namespace dwello {

namespace {

const char* const kCompartmentCaptions[4] = {"Air", "Soft Surfaces", "Hard Surfaces",
                                             "Wallboard"};

// One pen per box: the colour tells the compartment, the line style the
// room (solid, dashed, dash-dot); the water and the air circulator have
// colours of their own.
QPen SeriesPen(int box)
{
    // The colour comes from box % 4 and the room from box / 4. For example, box 5 is room index 1,
    // drawn in the second colour darkened and dashed. The styles table has three entries, so only
    // room indexes 0 to 2 reach it.
    static const QColor compartment[4] = {QColor(0x1f, 0x77, 0xb4), QColor(0xff, 0x7f, 0x0e),
                                          QColor(0x6b, 0x6b, 0x6b), QColor(0x2c, 0xa0, 0x2c)};
    QPen pen;
    pen.setWidthF(2.0);
    if (box == ChartWaterBox) {
        pen.setColor(QColor(0x17, 0xbe, 0xcf));
    } else if (box == ChartAirCirculatorBox) {
        pen.setColor(QColor(0x94, 0x67, 0xbd));
    } else {
        const int room = box / 4;
        const QColor c = compartment[box % 4];
        pen.setColor(room == 1 ? c.darker(145) : room == 2 ? c.lighter(135) : c);
        const Qt::PenStyle styles[3] = {Qt::SolidLine, Qt::DashLine, Qt::DashDotLine};
        pen.setStyle(styles[room]);
    }
    return pen;
}

QFont ChartFont()
{
    QFont font("Arial");
    font.setPointSizeF(10);
    return font;
}

}  // namespace

// An empty folder falls back to the program's TempFiles folder. The window is built and drawn
// before the constructor returns.
frmChartsDwello::frmChartsDwello(SimState& state, QWidget* parent, const QString& tempFolder)
    : QDialog(parent),
      state_(state),
      tempFolder_(tempFolder.isEmpty() ? TempFilesFolder() : tempFolder),
      run_(state),
      notice_(this, QStringLiteral("Charts"))
{
    SetTitleBar(this, TitleBar::None);
    // Closing does not delete the dialog; the object lives on until its owner deletes it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    BuildControls();
    Load();
}

void frmChartsDwello::BuildControls()
{
    setWindowTitle(QStringLiteral("Charts"));
    setFont(ProgramFont(8.25));
    setFixedSize(980, 660);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 10);
    outer->setSpacing(8);

    lblTitle = new QLabel(this);
    MakeTitleBandLabel(lblTitle, "Charts");
    lblTitle->setFixedHeight(TwipsToPixels(480));
    outer->addWidget(lblTitle);

    auto* body = new QHBoxLayout;
    body->setContentsMargins(10, 0, 10, 0);
    body->setSpacing(10);
    outer->addLayout(body, 1);

    // ---- Left: quantity, boxes and buttons ----
    auto* left = new QVBoxLayout;
    left->setSpacing(8);
    body->addLayout(left);

    Frame1 = new QGroupBox(this);
    auto* optLayout = new QVBoxLayout(Frame1);
    const char* const optCaptions[3] = {"Fugacity", "Concentration", "Amount"};
    for (int i = 0; i < 3; ++i) {
        OptResult[i] = new QRadioButton(optCaptions[i], Frame1);
        optLayout->addWidget(OptResult[i]);
        // toggled fires for the button losing its check as well as the one gaining it. Only the
        // gaining one draws, so one click draws once.
        connect(OptResult[i], &QRadioButton::toggled, this, [this, i](bool checked) {
            if (checked)
                OptResult_Click(i);
        });
    }
    left->addWidget(Frame1);

    Frame3 = new QGroupBox(this);
    auto* grid = new QGridLayout(Frame3);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);
    grid->setColumnMinimumWidth(0, 14);
    grid->setColumnStretch(2, 1);
    int row = 0;
    // Hidden widgets keep their space, so hiding an absent room's group leaves the other rows
    // where they are.
    auto keepPlace = [](QWidget* w) {
        QSizePolicy sp = w->sizePolicy();
        sp.setRetainSizeWhenHidden(true);
        w->setSizePolicy(sp);
    };
    auto makeBox = [&](QWidget* parentWidget) {
        auto* box = new NorvCheckBox(parentWidget);
        box->setBackColor(0xFFFFFF);
        box->setFixedSize(TwipsToPixels(255), TwipsToPixels(255));
        keepPlace(box);
        return box;
    };
    // Compartment boxes sit in column 1, with their label over columns 2 and 3. The air circulator
    // sits in column 0, and its label spans 3 - 0 = 3 columns.
    auto addComp = [&](int index, const QString& caption, int column) {
        chkComp[index] = makeBox(Frame3);
        LabelCompartment[index] = new QLabel(caption, Frame3);
        keepPlace(LabelCompartment[index]);
        grid->addWidget(chkComp[index], row, column);
        grid->addWidget(LabelCompartment[index], row, column + 1, 1, 3 - column);
        connect(chkComp[index], &NorvCheckBox::Click, this, [this, index] { chkComp_Click(index); });
        ++row;
    };
    // Each room group is its room box and bold label, then its four compartments. Groups after the
    // first get a 6-pixel spacer row, and only room 1 gets the Water box.
    for (int r = 0; r < ChartRoomBoxCount; ++r) {
        if (r > 0)
            grid->setRowMinimumHeight(row++, 6);
        chkRoom[r] = makeBox(Frame3);
        LabelRoomNum[r] = new QLabel("Room " + QString::number(r + 1), Frame3);
        LabelRoomNum[r]->setFont(ProgramFont(8.25, true));
        keepPlace(LabelRoomNum[r]);
        grid->addWidget(chkRoom[r], row, 0, 1, 1);
        grid->addWidget(LabelRoomNum[r], row, 1, 1, 2);
        connect(chkRoom[r], &NorvCheckBox::Click, this, [this, r] { chkRoom_Click(r); });
        ++row;
        for (int m = 1; m <= 4; ++m)
            addComp(ChartBox(r, m), kCompartmentCaptions[m - 1], 1);
        if (r == 0)
            addComp(ChartWaterBox, "Water", 1);
    }
    // The air circulator comes after a 10-pixel gap, and the stretching last row keeps all boxes
    // at the top.
    grid->setRowMinimumHeight(row++, 10);
    addComp(ChartAirCirculatorBox, "Air Circulator", 0);
    grid->setRowStretch(row, 1);
    left->addWidget(Frame3, 1);

    auto* buttons = new QHBoxLayout;
    cmd_OK = new QPushButton("O&K", this);
    cmd_Help = new QPushButton("&Help", this);
    for (auto* b : {cmd_OK, cmd_Help}) {
        b->setFont(ProgramFont(8.25, true));
        b->setMinimumSize(90, 28);
        buttons->addWidget(b);
    }
    connect(cmd_OK, &QPushButton::clicked, this, &frmChartsDwello::cmd_OK_Click);
    connect(cmd_Help, &QPushButton::clicked, this, &frmChartsDwello::cmd_Help_Click);
    left->addLayout(buttons);
    EnterPressesFocusedButton(this, cmd_OK);

    Frame1->setFixedWidth(230);
    Frame3->setFixedWidth(230);

    // ---- Right: names and the chart ----
    auto* right = new QVBoxLayout;
    right->setSpacing(6);
    body->addLayout(right, 1);
    auto* names = new QHBoxLayout;
    auto makeName = [&](const QString& caption, QGroupBox*& frame, QLabel*& label) {
        frame = new QGroupBox(caption, this);
        auto* l = new QVBoxLayout(frame);
        l->setContentsMargins(8, 2, 8, 4);
        label = new QLabel(frame);
        label->setFont(ProgramFont(9.75, true));
        label->setAlignment(Qt::AlignCenter);
        l->addWidget(label);
        names->addWidget(frame, 1);
    };
    makeName("Chemical", fmChemName, lblChemName);
    makeName("House", fmHouseName, lblHouseName);
    right->addLayout(names);

    // The chart view takes ownership of the chart handed to it, so chart_ is not deleted by this
    // class.
    chart_ = new QChart;
    chart_->setTitleFont(ChartFont());
    chart_->legend()->setVisible(true);
    chart_->legend()->setAlignment(Qt::AlignRight);
    chart_->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
    chart_->setMargins(QMargins(6, 6, 12, 6));
    // Axis labels with "." as the decimal point, as every number of the
    // program, whatever the user's locale.
    chart_->setLocalizeNumbers(false);
    chart_->setLocale(QLocale::c());
    chrtDwello = new QChartView(chart_, this);
    chrtDwello->setRenderHint(QPainter::Antialiasing);
    chrtDwello->setFrameShape(QFrame::StyledPanel);
    // The chart answers no key, so it takes no focus; hidden (no box ticked)
    // it keeps its place, and the name frames above it theirs.
    chrtDwello->setFocusPolicy(Qt::NoFocus);
    keepPlace(chrtDwello);
    right->addWidget(chrtDwello, 1);
}

void frmChartsDwello::Load()
{
    CentreOnScreen(this);
    lblChemName->setText(QString::fromStdString(state_.SimChemName));
    lblHouseName->setText(QString::fromStdString(state_.SimHouseName));

    // Groups of the rooms the house lacks stay hidden; room 1's group, the
    // water and the air circulator are always shown.
    const int rooms = state_.RoomCount;
    // Index 0 is never hidden. With RoomCount 2, group 2 (index 1) shows and any later group
    // hides.
    for (int r = 1; r < ChartRoomBoxCount; ++r) {
        const bool present = r < rooms;
        chkRoom[r]->setVisible(present);
        LabelRoomNum[r]->setVisible(present);
        for (int m = 1; m <= 4; ++m) {
            chkComp[ChartBox(r, m)]->setVisible(present);
            LabelCompartment[ChartBox(r, m)]->setVisible(present);
        }
    }

    chkRoom[0]->setValue(1);
    for (int m = 1; m <= 4; ++m)
        chkComp[ChartBox(0, m)]->setValue(1);
    if (state_.HasBathroom) {
        SetBox(ChartWaterBox, true, false);
        chkComp[ChartWaterBox]->setValue(1);
    } else {
        SetBox(ChartWaterBox, false, true);
    }
    chkComp[ChartAirCirculatorBox]->setValue(0);

    // setChecked emits toggled only when the check changes. An option that is already checked is
    // therefore drawn by calling its handler directly, so either way Fugacity is drawn once.
    WriteLegend();
    if (OptResult[ChartQuantity::Fugacity]->isChecked())
        OptResult_Click(ChartQuantity::Fugacity);
    else
        OptResult[ChartQuantity::Fugacity]->setChecked(true);  // runs its Click
}

ChartTicks frmChartsDwello::Ticks() const
{
    ChartTicks ticks{};
    for (int i = 0; i < ChartBoxCount; ++i)
        ticks[i] = chkComp[i]->Value() == 1;
    return ticks;
}

void frmChartsDwello::SetBox(int index, bool enabled, bool untick)
{
    // SetBox(i, false, true) unticks the box, then greys it and its label. SetBox(i, true, false)
    // re-enables the box without ticking it, so the user must tick it again.
    if (untick)
        chkComp[index]->setValue(0);
    chkComp[index]->setEnabledProperty(enabled);
    LabelCompartment[index]->setEnabled(enabled);
}

int frmChartsDwello::SelectedQuantity() const
{
    // Falls back to Fugacity when no option is checked yet.
    for (int i = 0; i < 3; ++i)
        if (OptResult[i]->isChecked())
            return i;
    return ChartQuantity::Fugacity;
}

void frmChartsDwello::WriteLegend()
{
    // The legend labels are the series' names; the chart shows only while at
    // least one box is ticked.
    const auto list = ChartSeriesList(Ticks(), SelectedQuantity(), state_);
    chrtDwello->setVisible(!list.empty());
}

void frmChartsDwello::OptResult_Click(int index)
{
    chart_->setTitle(ChartTitle(index, state_));
    // For Amount, the water and air circulator boxes are unticked and greyed before drawing.
    // Visibility is then worked out again, since that may leave no box ticked. Without a bathroom,
    // the water box is already greyed.
    if (index == ChartQuantity::Amount) {
        if (state_.HasBathroom)
            SetBox(ChartWaterBox, false, true);
        SetBox(ChartAirCirculatorBox, false, true);
        WriteLegend();
        DisplayAmount();
        return;
    }
    // The other quantities give both boxes back enabled but unticked.
    if (state_.HasBathroom)
        SetBox(ChartWaterBox, true, false);
    SetBox(ChartAirCirculatorBox, true, false);
    DisplayData();
}

void frmChartsDwello::DisplayData()
{
    // Anything but Concentration, Amount included, draws Fugacity here.
    const int quantity = SelectedQuantity() == ChartQuantity::Concentration
                             ? ChartQuantity::Concentration
                             : ChartQuantity::Fugacity;
    Draw(quantity);
}

void frmChartsDwello::DisplayAmount()
{
    Draw(ChartQuantity::Amount);
}

void frmChartsDwello::Draw(int quantity)
{
    // The series move into series_ for Series() and for the drawing below; the fault stays in
    // load.fault until it is told at the end.
    ChartLoad load = LoadChartSeries(run_, tempFolder_.toStdString(), Ticks(), quantity);
    series_ = std::move(load.series);

    // The chart deletes the series it removes but hands removed axes back.
    chart_->removeAllSeries();
    // Old axes go before new ones are added, so each drawing has exactly one X axis and one Y
    // axis.
    for (QAbstractAxis* axis : chart_->axes()) {
        chart_->removeAxis(axis);
        delete axis;
    }

    auto* axisX = new QValueAxis;
    const AxisRange x = ChartTimeRange(state_.TotalTime);
    axisX->setRange(x.min, x.max);
    // Dynamic ticks anchored at 0 fall on multiples of the interval the range helper returns. The
    // %g format shows labels such as 0.5 or 24 without trailing zeros.
    axisX->setTickType(QValueAxis::TicksDynamic);
    axisX->setTickAnchor(0);
    axisX->setTickInterval(x.tickInterval);
    axisX->setTitleText("Time (h)");
    axisX->setTitleFont(ChartFont());
    axisX->setLabelFormat("%g");
    chart_->addAxis(axisX, Qt::AlignBottom);

    auto* axisY = new QValueAxis;
    // The Y range is taken from the loaded points, so it changes with the ticked boxes and the
    // quantity.
    const AxisRange y = ChartValueRange(series_);
    axisY->setRange(y.min, y.max);
    axisY->setTickType(QValueAxis::TicksDynamic);
    axisY->setTickAnchor(0);
    axisY->setTickInterval(y.tickInterval);
    axisY->setTitleFont(ChartFont());
    axisY->setLabelFormat("%g");
    chart_->addAxis(axisY, Qt::AlignLeft);

    for (const auto& s : series_) {
        auto* line = new QLineSeries;
        // Each line gets its legend name and the pen of its box, and all lines share the one pair
        // of axes.
        line->setName(s.legend);
        line->append(s.points);
        line->setPen(SeriesPen(s.box));
        chart_->addSeries(line);
        line->attachAxis(axisX);
        line->attachAxis(axisY);
    }
    chrtDwello->setVisible(!series_.empty());
    // The chart lets go of the axes it replaced only once control is back in
    // the event loop; a box shown now would stand over old and new axes at
    // once. A window on the screen tells the fault just after that.
    if (isVisible())
        QTimer::singleShot(0, this, [this, fault = std::move(load.fault)] { notice_.Tell(fault); });
    else
        notice_.Tell(load.fault);
}

void frmChartsDwello::chkComp_Click(int /*index*/)
{
    // The index is unused because any box change redraws the whole selection. WriteLegend runs
    // first so the chart hides when the last box is unticked.
    WriteLegend();
    OptResult_Click(SelectedQuantity());
}

void frmChartsDwello::chkRoom_Click(int /*index*/)
{
    // A room box enables its four compartments when ticked, and unticks and greys them when not;
    // ticking it again does not tick them back. Water follows room 1, but only when there is a
    // bathroom.
    const bool room1 = chkRoom[0]->Value() == 1;
    for (int m = 1; m <= 4; ++m)
        SetBox(ChartBox(0, m), room1, !room1);
    if (room1) {
        if (state_.HasBathroom)
            SetBox(ChartWaterBox, true, false);
    } else {
        SetBox(ChartWaterBox, false, true);
    }
    for (int r = 1; r < ChartRoomBoxCount; ++r) {
        const bool ticked = chkRoom[r]->Value() == 1;
        for (int m = 1; m <= 4; ++m)
            SetBox(ChartBox(r, m), ticked, !ticked);
    }
    // The air circulator is re-enabled here even for Amount. chkComp_Click then runs
    // OptResult_Click, which greys it again for that quantity.
    SetBox(ChartAirCirculatorBox, true, false);
    chkComp_Click(0);
}

void frmChartsDwello::cmd_OK_Click()
{
    accept();
}

void frmChartsDwello::cmd_Help_Click()
{
    SetBackColour(lblTitle, TitleGreyColour);
    cmd_OK->setFocus();
    state_.HelpTopicKey = "Charts";
    // The small viewer is modal; it gives the title band its colour back and
    // empties the key when it closes.
    ShowHelp(HelpViewerKind::Small, this, lblTitle);
}

}  // namespace dwello
