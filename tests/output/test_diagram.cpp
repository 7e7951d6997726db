// The flux diagram: the time list, the row chosen by time, the label of each
// value and the window's room, time and water rules.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>
#include <QLabel>

#include "output/DiagramValues.h"
#include "output/frmDiagram.h"
#include "tests/DecimalCommaLocale.h"
#include "shell/MessageBox.h"
#include "tests/output/ChartFixtures.h"
#include "engine/TempFileReader.h"
#include "shell/HelpTopics.h"

using namespace dwello;
using namespace dwello::testing;

namespace {

// Times of the recorded lines.
double TimeOf(int row)
{
    // Recorded times are 0.25 h apart, so row 4 is time 1.
    return row * 0.25;
}

// Field f of line r holds 1000 f + r, shown as that whole number, so every
// label names the field and the line it came from.
double Named(int row, int field)
{
    return field == 0 ? TimeOf(row) : 1000.0 * field + row;
}

// The text a label shows for Named(row, field), e.g. Num(8, 4) is "8004".
QString Num(int field, int row)
{
    return QString::number(1000 * field + row);
}

// The fugacity file gets 3 fields plus 4 per room, and Diagram.csv gets 8 plus 30 per room, so one
// room gives 38 fields. A diagramRows of zero or more gives Diagram.csv that many lines instead of
// one per recorded time.
void WriteDiagramFiles(const TempFolder& dir, int rooms, int rows, int diagramRows = -1)
{
    WriteCoded(dir, "Results-Fugacity-only100.csv", 3 + 4 * rooms, rows, Named);
    WriteCoded(dir, "Diagram.csv", 8 + 30 * rooms, diagramRows < 0 ? rows : diagramRows,
                  Named);
}

// A row of `size` fields, all "0" except the given index/text pairs.
std::vector<std::string> Row(std::initializer_list<std::pair<int, std::string>> fields, int size)
{
    std::vector<std::string> row(static_cast<std::size_t>(size), "0");
    for (const auto& [index, text] : fields)
        row[static_cast<std::size_t>(index)] = text;
    return row;
}

}  // namespace

// Each (array, index) pair must appear exactly once in DiagramLabelFields, and the per-array
// counts must match, so no label is missed or doubled.
TEST(DiagramLabelFields, MapEveryLabelOnceToItsField)
{
    struct Expect {
        DiagramLabelArray array;
        int index, field;
        bool room;
    };
    using A = DiagramLabelArray;
    // With room set, field counts from the start of the chosen room's block (room 1 starts at
    // field 8). Otherwise it is a fixed field of the row, shared by every room. The Flux1 fields
    // are swapped in pairs (index 0 takes 25, index 1 takes 24).
    const Expect expected[] = {
        {A::Fugacity, 0, 1, false},  {A::Conc, 0, 4, false},      {A::Fugacity, 1, 2, false},
        {A::Conc, 1, 5, false},      {A::Fugacity, 2, 3, false},  {A::Conc, 2, 6, false},
        {A::FluxEmis, 0, 7, false},  {A::Fugacity, 3, 0, true},   {A::Conc, 3, 4, true},
        {A::Amount, 0, 8, true},     {A::Fugacity, 6, 3, true},   {A::Conc, 6, 7, true},
        {A::Amount, 3, 11, true},    {A::FluxEmis, 1, 12, true},  {A::FluxEmis, 4, 15, true},
        {A::FluxReact, 0, 16, true}, {A::FluxReact, 3, 19, true}, {A::Flux0, 0, 20, true},
        {A::Flux0, 1, 21, true},     {A::Flux0, 2, 22, true},     {A::Flux0, 3, 23, true},
        {A::Flux1, 0, 25, true},     {A::Flux1, 1, 24, true},     {A::Flux1, 2, 27, true},
        {A::Flux1, 3, 26, true},     {A::Flux1, 4, 29, true},     {A::Flux1, 5, 28, true},
    };
    for (const auto& e : expected) {
        int found = 0;
        for (const auto& f : DiagramLabelFields())
            if (f.array == e.array && f.index == e.index) {
                ++found;
                EXPECT_EQ(f.field, e.field) << int(e.array) << "(" << e.index << ")";
                EXPECT_EQ(f.roomField, e.room) << int(e.array) << "(" << e.index << ")";
            }
        EXPECT_EQ(found, 1) << int(e.array) << "(" << e.index << ")";
    }
    EXPECT_EQ(DiagramLabelCount(A::Fugacity), 7);
    EXPECT_EQ(DiagramLabelCount(A::Conc), 7);
    EXPECT_EQ(DiagramLabelCount(A::Amount), 4);
    EXPECT_EQ(DiagramLabelCount(A::FluxEmis), 5);
    EXPECT_EQ(DiagramLabelCount(A::FluxReact), 4);
    EXPECT_EQ(DiagramLabelCount(A::Flux0), 4);
    EXPECT_EQ(DiagramLabelCount(A::Flux1), 6);
}

TEST(DiagramLabelText, FramesTheFormattedNumber)
{
    const QString cube = "\u00B3";
    // For room index 0 the block starts at field 8. Fugacity 3 reads field 8, Conc 3 reads 8+4=12,
    // Amount 0 reads 8+8=16, Flux0 0 reads 8+20=28 and Flux1 0 reads 8+25=33.
    const auto row = Row({{8, "0.5"}, {12, "0.5"}, {16, "12.34"}, {28, "0"}, {33, "-"}}, 38);
    using A = DiagramLabelArray;
    const auto texts = [&](A a) { return DiagramLabelTexts(a, row, 0, cube); };
    // 0.5 comes out as 0.500 and 12.34 as 12.3. A field of "0" shows as plain "0", and a flux
    // label has no unit text.
    EXPECT_EQ(texts(A::Fugacity)[3], QString("Fug. 0.500 nPa"));
    EXPECT_EQ(texts(A::Conc)[3], QString("Conc. 0.500 ng/m\u00B3"));
    EXPECT_EQ(texts(A::Amount)[0], QString("Amount 12.3 ng"));
    EXPECT_EQ(texts(A::Flux0)[0], QString("0"));
    // A field that holds no number is shown as it stands.
    EXPECT_EQ(texts(A::Flux1)[0], QString("-"));
    // A row without the chosen room's block leaves the room's labels empty.
    EXPECT_EQ(DiagramLabelTexts(A::Fugacity, row, 2, cube)[3], QString());
    // Room index 2 would start at field 8+60=68, past the 38 fields, so its labels are empty.
    // Fugacity 0 is house-wide (field 1), so it is still filled.
    EXPECT_EQ(DiagramLabelTexts(A::Fugacity, row, 2, cube)[0], QString("Fug. 0 nPa"));
}

TEST(DiagramShowsWater, OnlyForRoomOneOfABathroomHouse)
{
    // The arguments are the room index and whether the house has a bathroom; only index 0 of a
    // bathroom house shows water.
    EXPECT_TRUE(DiagramShowsWater(0, true));
    EXPECT_FALSE(DiagramShowsWater(1, true));
    EXPECT_FALSE(DiagramShowsWater(0, false));
    EXPECT_FALSE(DiagramShowsWater(2, false));
}

TEST(DiagramTimeList, ListsFieldZeroOfEveryLineInFileOrder)
{
    TempFolder dir;
    // Both room counts write into the same folder, and the second write replaces the first files.
    for (int rooms : {1, 3}) {
        WriteDiagramFiles(dir, rooms, 5);
        const SimState s = ChartState(rooms, false, 5, 0.25f);
        const DiagramTimes list = DiagramTimeList(RecordedRun(s), dir.Path());
        EXPECT_EQ(list.times, QStringList({"0", "0.25", "0.5", "0.75", "1"}));
        EXPECT_EQ(list.fault, "");
    }
    // A folder without the fugacity file gives no times and a fault that names that file.
    TempFolder empty;
    const SimState s = ChartState(1, false, 5, 0.25f);
    const DiagramTimes none = DiagramTimeList(RecordedRun(s), empty.Path());
    EXPECT_TRUE(none.times.isEmpty());
    EXPECT_EQ(none.fault, "The temporary result file \"Results-Fugacity-only100.csv\" could not be read.");
}

TEST(DiagramRowAt, TakesTheLineWhoseTimeMatchesInSinglePrecision)
{
    TempFolder dir;
    WriteCoded(dir, "Diagram.csv", 38, 3, [](int r, int f) { return f == 0 ? r * 0.1 : r; });
    const SimState s = ChartState(1, false, 3, 0.1f);
    const RecordedRun run(s);
    const DiagramRow found = DiagramRowAt(run, dir.Path(), 0.1f);
    EXPECT_EQ(found.fault, "");
    ASSERT_TRUE(found.row.has_value());
    EXPECT_EQ(found.row->size(), 38u);
    EXPECT_EQ((*found.row)[1], "1");
    EXPECT_FALSE(DiagramRowAt(run, dir.Path(), 0.3f).row.has_value());
    TempFolder empty;
    const DiagramRow none = DiagramRowAt(run, empty.Path(), 0);
    EXPECT_FALSE(none.row.has_value());
    EXPECT_EQ(none.fault, "The temporary result file \"Diagram.csv\" could not be read.");
}

// ---- The window ----

class DiagramWindow : public ::testing::Test {
protected:
    // diagramRows is passed on to WriteDiagramFiles, so Diagram.csv can be shorter than the list
    // of times.
    void Open(int rooms, bool bathroom, int rows = 5, int diagramRows = -1)
    {
        WriteDiagramFiles(dir, rooms, rows, diagramRows);
        state = ChartState(rooms, bathroom, rows, 0.25f);
        // A value no recorded time has, so the test can see the window replace it with the time it
        // chose.
        state.CurrentTime = 999;  // what the run left
        // The pictures folder is empty, so the window opens without its picture.
        window = std::make_unique<frmDiagram>(state, nullptr, FolderText(dir), FolderText(images));
    }
    QString Text(DiagramLabelArray a, int i) const { return window->Label(a, i)->text(); }

    TempFolder dir;
    TempFolder images;  // no picture in it
    SimState state;
    std::unique_ptr<frmDiagram> window;
    ScriptedMessages messages;
};

using A = DiagramLabelArray;

TEST_F(DiagramWindow, OpensOnRoomOneAtTheLastRecordedTime)
{
    Open(2, false, 5);
    auto& w = *window;
    EXPECT_EQ(w.cboRoom->count(), 2);
    EXPECT_EQ(w.cboRoom->currentText(), QString("1"));
    EXPECT_EQ(w.cboTime->count(), 5);
    EXPECT_EQ(w.cboTime->itemText(0), QString("0"));
    // With 5 rows 0.25 h apart the last time is 1. Opening sets state.CurrentTime to it and
    // RoomIdx to 0.
    EXPECT_EQ(w.cboTime->currentText(), QString("1"));
    EXPECT_EQ(state.CurrentTime, 1.0f);
    EXPECT_EQ(state.RoomIdx, 0);
    EXPECT_EQ(w.lblChemName->text(), QString("Naphthalene"));
    EXPECT_EQ(w.lblHouseName->text(), QString("Test house"));
    EXPECT_EQ(w.lblVersion->text(), QString("Version 2.00"));
    // Line 4 (time 1), room 1's block from field 8.
    EXPECT_EQ(Text(A::Fugacity, 3), "Fug. " + Num(8, 4) + " nPa");
    EXPECT_EQ(Text(A::Fugacity, 0), "Fug. " + Num(1, 4) + " nPa");
}

TEST_F(DiagramWindow, RoomLabelsComeFromTheChosenRoomsBlock)
{
    // Each room block is 30 fields long, so room index 2 starts at 8+2*30=68.
    Open(3, true, 4);
    auto& w = *window;
    const auto expectRoom = [&](int base) {
        EXPECT_EQ(Text(A::Fugacity, 3), "Fug. " + Num(base, 3) + " nPa");
        EXPECT_EQ(Text(A::Conc, 4), "Conc. " + Num(base + 5, 3) + " ng/m\u00B3");
        EXPECT_EQ(Text(A::Amount, 3), "Amount " + Num(base + 11, 3) + " ng");
        EXPECT_EQ(Text(A::FluxEmis, 1), Num(base + 12, 3));
        EXPECT_EQ(Text(A::FluxReact, 2), Num(base + 18, 3));
        EXPECT_EQ(Text(A::Flux0, 0), Num(base + 20, 3));
        EXPECT_EQ(Text(A::Flux0, 3), Num(base + 23, 3));
        EXPECT_EQ(Text(A::Flux1, 0), Num(base + 25, 3));
        EXPECT_EQ(Text(A::Flux1, 5), Num(base + 28, 3));
        // House-wide values are the same for every room.
        EXPECT_EQ(Text(A::Conc, 0), "Conc. " + Num(4, 3) + " ng/m\u00B3");
        EXPECT_EQ(Text(A::Fugacity, 1), "Fug. " + Num(2, 3) + " nPa");
        EXPECT_EQ(Text(A::FluxEmis, 0), Num(7, 3));
    };
    expectRoom(8);
    w.cboRoom->setCurrentIndex(2);
    EXPECT_EQ(state.RoomIdx, 2);
    expectRoom(68);
    // Flux1 4 is room field 29, so 68+29=97.
    EXPECT_EQ(Text(A::Flux1, 4), Num(97, 3));
}

TEST_F(DiagramWindow, WaterLabelsOnlyForABathroomsRoomOne)
{
    Open(2, true);
    // Shape1 is the patch that blanks out the water, so it must be hidden exactly when the water
    // labels are shown.
    const auto waterShown = [&] {
        return !window->lblFugacity[2]->isHidden() && !window->lblConc[2]->isHidden() &&
               !window->lblFluxEmis[0]->isHidden() && window->Shape1->isHidden();
    };
    const auto waterHidden = [&] {
        return window->lblFugacity[2]->isHidden() && window->lblConc[2]->isHidden() &&
               window->lblFluxEmis[0]->isHidden() && !window->Shape1->isHidden();
    };
    EXPECT_TRUE(waterShown());
    EXPECT_EQ(Text(A::Fugacity, 2), "Fug. " + Num(3, 4) + " nPa");
    EXPECT_EQ(Text(A::Conc, 2), "Conc. " + Num(6, 4) + " ng/m\u00B3");
    window->cboRoom->setCurrentIndex(1);
    EXPECT_TRUE(waterHidden());
    window->cboRoom->setCurrentIndex(0);
    EXPECT_TRUE(waterShown());

    // Opening again builds a new window for a house without a bathroom.
    Open(2, false);
    EXPECT_TRUE(waterHidden());
}

// The patch that blanks out the water of a room without one stays inside the
// window's drawn edge: the edge runs unbroken along the bottom, also under
// the place of the water.
TEST_F(DiagramWindow, TheDrawnEdgeStaysWholeWhereTheWaterIsBlankedOut)
{
    // The test grabs the window and checks that every pixel of the bottom row under the patch has
    // the shadow colour. It also checks that the patch stays at least 2 pixels inside the window's
    // edge.
    for (const bool bathroom : {false, true}) {
        Open(2, bathroom);
        window->cboRoom->setCurrentIndex(1);
        ASSERT_FALSE(window->Shape1->isHidden());
        const QImage image = window->grab().toImage();
        const QColor edge = window->palette().color(QPalette::Shadow);
        const int bottom = image.height() - 1;
        const QRect patch = window->Shape1->geometry();
        for (int x = patch.left(); x <= patch.right(); ++x)
            EXPECT_EQ(image.pixel(x, bottom), edge.rgb()) << "x " << x << ", bathroom " << bathroom;
        EXPECT_TRUE(window->rect().adjusted(2, 2, -2, -2).contains(patch));
    }
}

// The time list still has all 5 times, taken from the fugacity file.
TEST_F(DiagramWindow, ADiagramFileThatLacksRecordedTimesShowsNoValueAndIsToldOnce)
{
    // Diagram.csv lacks the last two recorded times.
    Open(1, false, 5, 3);
    auto& w = *window;
    EXPECT_EQ(w.cboTime->count(), 5);
    // Rows 0 and 2 exist in Diagram.csv, yet they also stay blank, so a file with rows missing
    // shows nothing at all. Despite opening plus three time changes, only one message is shown.
    for (int row : {2, 0, 4}) {
        w.cboTime->setCurrentIndex(row);
        for (const auto& f : DiagramLabelFields())
            EXPECT_EQ(w.Label(f.array, f.index)->text(), QString()) << "row " << row;
    }
    ASSERT_EQ(messages.Asked().size(), 1u);
    EXPECT_EQ(messages.Asked()[0].title, "Diagram");
    EXPECT_TRUE(messages.Asked()[0].prompt.startsWith(
        "The temporary result file \"Diagram.csv\" is damaged: it ends after 3 of the 5 rows that the run wrote."))
        << messages.Asked()[0].prompt.toStdString();
}

// Under a decimal-comma locale the times still list with a point. Every time still finds its
// Diagram.csv line and sets state.CurrentTime to the matching float.
TEST_F(DiagramWindow, EveryTimeFindsItsRowInADecimalCommaLocale)
{
    DecimalCommaLocale german;
    ASSERT_TRUE(german.Active()) << german.Error();
    Open(1, true, 5);
    auto& w = *window;
    EXPECT_EQ(w.cboTime->itemText(1), QString("0.25"));
    EXPECT_EQ(state.CurrentTime, 1.0f);
    EXPECT_EQ(Text(A::Fugacity, 3), "Fug. " + Num(8, 4) + " nPa");
    for (int row = 0; row < 5; ++row) {
        w.cboTime->setCurrentIndex(row);
        EXPECT_EQ(state.CurrentTime, static_cast<float>(TimeOf(row)));
        EXPECT_EQ(Text(A::Fugacity, 3), "Fug. " + Num(8, row) + " nPa") << "row " << row;
        // Flux1 1 is room field 24, so it reads field 8+24=32.
        EXPECT_EQ(Text(A::Flux1, 1), Num(8 + 24, row)) << "row " << row;
    }
}

// The header fits a long house name as the result windows do: the name
// takes a smaller font until it fits its place, and stays whole.
TEST_F(DiagramWindow, TheHeaderFitsALongHouseName)
{
    // The window is built directly here, so the long name is set before construction.
    WriteDiagramFiles(dir, 1, 5, -1);
    state = ChartState(1, false, 5, 0.25f);
    state.SimHouseName = "Sorvan environment with vegetation added";
    window = std::make_unique<frmDiagram>(state, nullptr, FolderText(dir), FolderText(images));
    QLabel* name = window->lblHouseName;
    EXPECT_EQ(name->text(), QString("Sorvan environment with vegetation added"));
    EXPECT_LE(name->fontMetrics().horizontalAdvance(name->text()), name->width());
    // Label14 serves as the header's full font size here: the long name must fit its width and be
    // drawn smaller than Label14.
    EXPECT_LT(name->font().pointSizeF(), window->Label14->font().pointSizeF());
    // A short name keeps the full size.
    EXPECT_EQ(window->lblChemName->font().pointSizeF(), window->Label14->font().pointSizeF());
}

// With neither files nor picture, the window still has one room, no times and empty labels.
// Choosing the room does no harm, and OK emits okClicked and accepts the dialog.
TEST_F(DiagramWindow, MissingFilesAndPictureLeaveAUsableWindow)
{
    state = ChartState(1, true);
    TempFolder empty;
    frmDiagram w(state, nullptr, FolderText(empty), FolderText(empty));
    EXPECT_FALSE(w.HasPicture());
    EXPECT_EQ(w.cboRoom->count(), 1);
    EXPECT_EQ(w.cboTime->count(), 0);
    for (const auto& f : DiagramLabelFields())
        EXPECT_EQ(w.Label(f.array, f.index)->text(), QString());
    w.cboRoom->setCurrentIndex(0);
    bool told = false;
    QObject::connect(&w, &frmDiagram::okClicked, [&] { told = true; });
    w.cmdDiag_OK_Click();
    EXPECT_TRUE(told);
    EXPECT_EQ(w.result(), QDialog::Accepted);
}

TEST_F(DiagramWindow, HelpAsksForTheDiagramTopic)
{
    Open(1, false);
    QString key;
    // The opener records the topic key from state and must be asked for the large viewer without a
    // title label. It is reset afterwards so later tests do not use it.
    SetHelpOpener([&](HelpViewerKind viewer, QWidget*, QLabel* title) {
        EXPECT_EQ(viewer, HelpViewerKind::Large);
        EXPECT_EQ(title, nullptr);
        key = QString::fromStdString(state.HelpTopicKey);
    });
    window->cmdDiag_Help_Click();
    SetHelpOpener({});
    EXPECT_EQ(key, QString("Diag"));
}
