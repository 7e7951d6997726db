// The main window's workflow: the buttons and marks after each step, going
// back, New Simulation, Compute with its stop question, failed runs and Quit
// during a run. The step dialogs are stand-ins from the registry that accept
// (or cancel) at once and fill the state as the real dialogs would.
#include "shell/AppState.h"
#include "shell/Format.h"
#include "shell/MessageBox.h"
#include "shell/StepDialogs.h"
#include "shell/WrapButton.h"
#include "shell/frmMain.h"
#include "tests/engine/Fixtures.h"
#include "tests/shell/LockHolder.h"
#include "tests/shell/ShellTestKit.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace dwello;
using namespace dwello::testing;

namespace {

char OnOff(const QWidget* w)
{
    return w->isEnabled() ? '1' : '0';
}

char Group(std::initializer_list<const QWidget*> widgets)
{
    int on = 0;
    for (const QWidget* w : widgets)
        on += w->isEnabled() ? 1 : 0;
    if (on == 0)
        return '0';
    return on == static_cast<int>(widgets.size()) ? '1' : '?';
}

char Mark(const QLabel* mark)
{
    return mark->isHidden() ? '0' : '1';
}

// The window as the workflow table reads it:
//   SimID ChemProp HouseProp " -->" | InitConc Emission SimTime / fmSimCond |
//   Compute | outputs (frame and seven buttons) | Print and File |
//   imgSimID (P pointer, C check, - hidden) and the five other marks.
std::string Row(const frmMain& f)
{
    std::string row;
    row += {OnOff(f.cmdSimID), OnOff(f.cmdChemProp), OnOff(f.cmdHouseProp), OnOff(f.cmdSimCond)};
    row += '|';
    row += {OnOff(f.cmdInitConc), OnOff(f.cmdEmission), OnOff(f.cmdSimTime), '/', OnOff(f.fmSimCond)};
    row += '|';
    row += OnOff(f.cmdCompute);
    row += '|';
    row += Group({f.fmOutputs, f.cmdChemParam, f.cmdHouseParam, f.cmdConditions, f.cmdResultsFate,
                  f.cmdResultsTrans, f.cmdDiag, f.cmdCharts});
    row += '|';
    row += Group({f.cmdPrint, f.cmdFile});
    row += '|';
    if (f.imgSimID->isHidden())
        row += '-';
    else
        row += f.imgSimID->pixmap().cacheKey() == f.imgCheck->pixmap().cacheKey() ? 'C' : 'P';
    for (const QLabel* mark : {f.imgChemProp, f.imgHouseProp, f.imgInitConc, f.imgEmission, f.imgSimTime})
        row += Mark(mark);
    return row;
}

// Rows of the workflow table.
const std::string Loaded = "1000|000/1|0|0|0|P00000";
const std::string Ready = "1111|111/1|1|0|0|C11111";        // every step done, no results
const std::string Complete = "1111|111/1|1|1|1|C11111";     // after a complete run
const std::string Running = "0000|000/0|1|0|0|-00000";

struct Fake {
    int shown = 0;
    int snapshots = 0;
    int unloads = 0;
    bool accept = true;
};

class Workflow : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(temp.isValid());
        FreshProgramState();
        ResetStepDialogs();
        StepDialogRegistry& r = StepDialogs();
        Register(r.SimID, "SimID", [] { State().SimName = "Walk"; });
        Register(r.ChemProp, "ChemProp",
                 [] { FillChemical(State(), PartitionOption::LogKoaAndKaw, KawOption::Kaw); });
        Register(r.HouseProp, "HouseProp", [] { FillHouse(State(), 2); });
        Register(r.InitConc, "InitConc", [] {
            State().InitConc[Compartment::Air][0] = 1000;
            State().OutdoorConc = 10;
        });
        Register(r.Emis, "Emis", [] {
            SimState& s = State();
            for (int room = 0; room < RoomSlots; ++room)
                for (int c = Compartment::Air; c <= Compartment::Wallboard; ++c)
                    s.EmisType[c][room] = EmissionType::NoEmission;
            s.EmisType[Compartment::Air][1] = EmissionType::Constant;
            s.EmisRate[Compartment::Air][1] = 0.01;
            s.EmisEnd[Compartment::Air][1] = 2;
        });
        Register(r.SimTime, "SimTime", [] {
            State().TimeStep = 0.01f;
            State().TotalTime = 5;
        });
        for (auto [slot, name] : {std::pair{&r.ChemPara, "ChemPara"}, {&r.HousePara, "HousePara"},
                                  {&r.Conditions, "Conditions"}, {&r.ResultsF, "ResultsF"},
                                  {&r.ResultsT, "ResultsT"}, {&r.Diagram, "Diagram"},
                                  {&r.Charts, "Charts"}, {&r.SaveFile, "SaveFile"}})
            *slot = [this, name](QWidget*, const StepAccepted& accepted) {
                ++fakes[name].shown;
                accepted();
            };

        form = std::make_unique<frmMain>();
        form->Form_Load();
        form->TempFolder = temp.path();
        form->YieldIntervalMs = 0;
        form->EndProgram = [this] { ++ended; };
    }

    void TearDown() override
    {
        form.reset();
        ResetStepDialogs();
    }

    void Register(StepDialog& step, const std::string& name, std::function<void()> fill)
    {
        step.Show = [this, name, fill](QWidget*, const StepAccepted& accepted) {
            Fake& fake = fakes[name];
            ++fake.shown;
            if (fake.accept) {
                fill();
                accepted();
            }
        };
        step.Snapshot = [this, name] {
            EXPECT_EQ(State().TakeOriginals, std::optional<bool>(true));
            ++fakes[name].snapshots;
        };
        step.Unload = [this, name] { ++fakes[name].unloads; };
    }

    // Every input step accepted, ready to compute.
    void WalkToCompute()
    {
        for (WrapButton* b : {form->cmdSimID, form->cmdChemProp, form->cmdHouseProp,
                              form->cmdSimCond, form->cmdInitConc, form->cmdEmission,
                              form->cmdSimTime})
            b->click();
        ASSERT_EQ(Row(*form), Ready);
    }

    // A complete run, then Compute again at the time step given, which must
    // fail under the title given: the one message it shows. The window is
    // left with no result window, no chart, no diagram.
    QString FailedComputeAt(float timeStep, const QString& title)
    {
        return FailedComputeAfter([timeStep] { State().TimeStep = timeStep; }, title);
    }

    // The same after a complete run followed by `spoil`.
    QString FailedComputeAfter(const std::function<void()>& spoil, const QString& title)
    {
        WalkToCompute();
        form->cmdCompute->click();
        EXPECT_EQ(Row(*form), Complete);
        spoil();
        ScriptedMessages script;
        form->cmdCompute->click();
        EXPECT_EQ(script.Asked().size(), 1u);
        if (script.Asked().size() != 1)
            return {};
        EXPECT_EQ(script.Asked()[0].title, title);
        EXPECT_EQ(script.Asked()[0].style, MsgStyle::Exclamation);
        EXPECT_EQ(Row(*form), Ready);
        EXPECT_TRUE(State().CalcIdle);
        return script.Asked()[0].prompt;
    }

    // Data rows of the every-step fugacity file.
    int FugacityAllRows() const
    {
        QFile file(QDir(temp.path()).filePath(QStringLiteral("Results-Fugacity-All.csv")));
        if (!file.open(QIODevice::ReadOnly))
            return -1;
        int lines = 0;
        while (!file.atEnd())
            if (!file.readLine().trimmed().isEmpty())
                ++lines;
        return lines - 2;  // the title and the column names
    }

    QTemporaryDir temp;
    std::map<std::string, Fake> fakes;
    std::unique_ptr<frmMain> form;
    int ended = 0;
};

TEST_F(Workflow, EachAcceptedStepEnablesTheNextAndShowsItsMark)
{
    EXPECT_EQ(Row(*form), Loaded);
    struct Step {
        WrapButton* frmMain::*button;
        std::string after;
        WrapButton* frmMain::*focus;
    };
    const Step steps[] = {
        {&frmMain::cmdSimID, "1100|000/1|0|0|0|C00000", &frmMain::cmdChemProp},
        {&frmMain::cmdChemProp, "1110|000/0|0|0|0|C10000", &frmMain::cmdHouseProp},
        {&frmMain::cmdHouseProp, "1111|000/0|0|0|0|C11000", &frmMain::cmdSimCond},
        {&frmMain::cmdSimCond, "1111|100/1|0|0|0|C11000", &frmMain::cmdInitConc},
        {&frmMain::cmdInitConc, "1111|110/1|0|0|0|C11100", &frmMain::cmdEmission},
        {&frmMain::cmdEmission, "1111|111/1|0|0|0|C11110", &frmMain::cmdSimTime},
        {&frmMain::cmdSimTime, Ready, &frmMain::cmdCompute},
    };
    for (const Step& step : steps) {
        (form.get()->*step.button)->click();
        EXPECT_EQ(Row(*form), step.after) << (form.get()->*step.button)->text().toStdString();
        EXPECT_EQ(form->focusWidget(), (form.get()->*step.focus));
    }
    // " -->" derived the parameters from what the dialogs left in the state.
    EXPECT_GT(State().MaxTimeStep, 0);
    // A first showing takes no snapshot and unloads nothing.
    for (const auto& [name, fake] : fakes) {
        EXPECT_EQ(fake.snapshots, 0) << name;
        EXPECT_EQ(fake.unloads, 0) << name;
    }
}

TEST_F(Workflow, ACancelledStepOnlyMakesThePressedRow)
{
    form->cmdSimID->click();
    fakes["ChemProp"].accept = false;
    form->cmdChemProp->click();
    EXPECT_EQ(Row(*form), "1100|000/0|0|0|0|C00000");
    EXPECT_EQ(fakes["ChemProp"].shown, 1);
}

TEST_F(Workflow, ACompleteRunSwitchesOutputsOffWhileItGoesAndOnAtItsEnd)
{
    WalkToCompute();
    EXPECT_EQ(form->HeldResultsFolder(), QString());
    std::string during;
    bool fmInputsOn = true, newSimOn = true;
    QString caption, heldDuring;
    QTimer::singleShot(0, [&] {
        during = Row(*form);
        fmInputsOn = form->fmInputs->isEnabled();
        newSimOn = form->cmdNewSm->isEnabled();
        caption = form->cmdCompute->text();
        heldDuring = form->HeldResultsFolder();
    });
    form->cmdCompute->click();

    EXPECT_EQ(during, Running);
    EXPECT_FALSE(fmInputsOn);
    EXPECT_FALSE(newSimOn);
    EXPECT_EQ(caption, QStringLiteral("Stop ..."));
    EXPECT_EQ(heldDuring, temp.path());
    EXPECT_EQ(form->HeldResultsFolder(), temp.path());  // while the outputs may read it

    EXPECT_EQ(Row(*form), Complete);
    EXPECT_TRUE(form->fmInputs->isEnabled());
    EXPECT_TRUE(form->cmdNewSm->isEnabled());
    EXPECT_EQ(form->cmdCompute->text(), QStringLiteral("Compute -->"));
    EXPECT_EQ(form->progressBar->value(), form->progressBar->maximum());
    EXPECT_EQ(form->focusWidget(), form->cmdChemParam);
    EXPECT_TRUE(State().CalcIdle);
    EXPECT_FALSE(State().StopRequested);
    EXPECT_EQ(FugacityAllRows(), 501);
}

TEST_F(Workflow, ASecondRunStartsAtOnceAndGivesTheSameBalance)
{
    WalkToCompute();
    form->cmdCompute->click();
    ASSERT_EQ(Row(*form), Complete);
    const double inSystem = State().HouseMassInSystem;
    const double emitted = State().HouseMassEmitted;
    ASSERT_GT(emitted, 0);

    std::string during;
    QTimer::singleShot(0, [&] { during = Row(*form); });
    form->cmdCompute->click();
    EXPECT_EQ(during, Running);
    EXPECT_EQ(Row(*form), Complete);
    EXPECT_EQ(State().HouseMassInSystem, inSystem);
    EXPECT_EQ(State().HouseMassEmitted, emitted);
}

TEST_F(Workflow, StopAnsweredYesEndsTheRunAfterThePassAndLeavesTheOutputsOff)
{
    WalkToCompute();
    form->cmdCompute->click();  // a complete run first: outputs on
    ASSERT_EQ(Row(*form), Complete);
    State().TotalInputs = -1;  // only a complete run forms the balance

    ScriptedMessages script{MsgResult::Yes};
    QTimer::singleShot(0, [&] { form->cmdCompute->click(); });
    form->cmdCompute->click();

    ASSERT_EQ(script.Asked().size(), 1u);
    EXPECT_EQ(script.Asked()[0].title, QStringLiteral("Stop Calculations"));
    EXPECT_EQ(script.Asked()[0].prompt, QStringLiteral(" Do you wish to stop the calculations? "));
    EXPECT_EQ(script.Asked()[0].style, 292);
    EXPECT_EQ(Shell().MsgAnswer, QStringLiteral("6"));
    // The question was answered in the first pass: the run ends there.
    EXPECT_FLOAT_EQ(State().CurrentTime, 0.01f);
    EXPECT_EQ(FugacityAllRows(), 2);
    EXPECT_EQ(State().TotalInputs, -1);

    EXPECT_EQ(Row(*form), Ready);
    EXPECT_EQ(form->cmdCompute->text(), QStringLiteral("Compute -->"));
    EXPECT_EQ(form->progressBar->value(), 0);
    EXPECT_TRUE(form->cmdNewSm->isEnabled());
    EXPECT_TRUE(State().CalcIdle);
    EXPECT_FALSE(State().StopRequested);
    EXPECT_EQ(form->HeldResultsFolder(), QString());  // no output reads the folder

    // The next Compute runs normally.
    form->cmdCompute->click();
    EXPECT_EQ(Row(*form), Complete);
    EXPECT_EQ(FugacityAllRows(), 501);
}

TEST_F(Workflow, TheRunYieldsAtMostOnceAnIntervalButAlwaysOnItsFirstPass)
{
    WalkToCompute();
    // Counts the times pending events ran during a run of 500 passes.
    const auto yields = [this](int intervalMs) {
        form->YieldIntervalMs = intervalMs;
        int ticks = 0;
        QTimer ticker;
        ticker.setInterval(0);
        QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
        ticker.start();
        form->cmdCompute->click();
        EXPECT_EQ(Row(*form), Complete);
        return ticks;
    };
    EXPECT_GE(yields(0), 100);
    EXPECT_EQ(yields(3600 * 1000), 1);
}

TEST_F(Workflow, StopAnsweredNoLetsTheRunGoOn)
{
    WalkToCompute();
    ScriptedMessages script{MsgResult::No};
    QTimer::singleShot(0, [&] { form->cmdCompute->click(); });
    form->cmdCompute->click();
    EXPECT_EQ(script.Asked().size(), 1u);
    EXPECT_EQ(Shell().MsgAnswer, QStringLiteral("7"));
    EXPECT_EQ(Row(*form), Complete);
    EXPECT_EQ(FugacityAllRows(), 501);
    EXPECT_FALSE(State().StopRequested);
}

TEST_F(Workflow, AFailedRunSaysWhyAndLeavesTheWindowAsAfterAStop)
{
    WalkToCompute();
    form->cmdCompute->click();
    ASSERT_EQ(Row(*form), Complete);

    // The result folder cannot be made: a file stands in its way.
    const QString blocker = temp.filePath(QStringLiteral("blocker"));
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    form->TempFolder = blocker + QStringLiteral("/TempFiles");

    ScriptedMessages script;
    form->cmdCompute->click();
    ASSERT_EQ(script.Asked().size(), 1u);
    // Nothing was computed: the run was not started, not stopped.
    EXPECT_EQ(script.Asked()[0].title, QStringLiteral("Calculations Not Started"));
    EXPECT_EQ(script.Asked()[0].style, MsgStyle::Exclamation);
    EXPECT_TRUE(script.Asked()[0].prompt.startsWith(QStringLiteral(
        "The computation was not started because the results folder could not be prepared.\nCannot create the "
        "folder ")))
        << script.Asked()[0].prompt.toStdString();

    EXPECT_EQ(Row(*form), Ready);
    EXPECT_EQ(form->cmdCompute->text(), QStringLiteral("Compute -->"));
    EXPECT_EQ(form->progressBar->value(), 0);
    EXPECT_TRUE(form->cmdNewSm->isEnabled());
    EXPECT_TRUE(State().CalcIdle);
}

// A temporary result file that cannot be created ends the run before its
// first pass: it was not started, and says so as the refusals do.
TEST_F(Workflow, ARunWhoseFilesCannotBeCreatedSaysItWasNotStarted)
{
    // A folder stands in the place of one of the files.
    const QString prompt = FailedComputeAfter(
        [this] {
            QDir folder(temp.path());
            ASSERT_TRUE(folder.remove(QStringLiteral("Results-FluxReactM.csv")));
            ASSERT_TRUE(folder.mkdir(QStringLiteral("Results-FluxReactM.csv")));
        },
        QStringLiteral("Calculations Not Started"));
    EXPECT_TRUE(prompt.startsWith(QStringLiteral(
        "The computation was not started because its temporary result files could not be created.\n")))
        << prompt.toStdString();
    EXPECT_TRUE(prompt.contains(QStringLiteral("Results-FluxReactM.csv"))) << prompt.toStdString();
    EXPECT_FALSE(prompt.contains(QStringLiteral("could not be completed"))) << prompt.toStdString();
    EXPECT_EQ(form->cmdCompute->text(), QStringLiteral("Compute -->"));
    EXPECT_EQ(form->progressBar->value(), 0);
    EXPECT_TRUE(form->cmdNewSm->isEnabled());
}

TEST_F(Workflow, ARefusedRunNamesTheValueAndTouchesNoFile)
{
    WalkToCompute();
    form->cmdCompute->click();
    ASSERT_EQ(Row(*form), Complete);
    ASSERT_EQ(FugacityAllRows(), 501);

    // More steps than a run may have, as a state the dialog did not check.
    State().TotalTime = 1e7f;
    ScriptedMessages script;
    form->cmdCompute->click();
    ASSERT_EQ(script.Asked().size(), 1u);
    EXPECT_EQ(script.Asked()[0].title, QStringLiteral("Calculations Not Started"));
    EXPECT_EQ(script.Asked()[0].style, MsgStyle::Exclamation);
    EXPECT_EQ(script.Asked()[0].prompt,
              QStringLiteral("The computation was not started because a total time of 1E+07 h in time steps of "
                             "0.01 h makes 1E+09 time steps; a run may have at most 230000."));

    EXPECT_EQ(Row(*form), Ready);
    EXPECT_EQ(form->cmdCompute->text(), QStringLiteral("Compute -->"));
    EXPECT_TRUE(State().CalcIdle);
    EXPECT_EQ(FugacityAllRows(), 501);  // no file was touched
}

TEST_F(Workflow, AStepAtWhichTheResultsWouldGrowIsRefusedAndTouchesNoFile)
{
    // A step the simulation-time dialog accepts, far above the suggested
    // maximum: the loop would grow without bound in this house. The
    // suggested maximum as the simulation-time dialog shows it beside the
    // time step box (4.91E-03), not with fifteen digits.
    // One title and one statement: the computation was not started.
    const QString prompt = FailedComputeAt(1, QStringLiteral("Calculations Not Started"));
    EXPECT_EQ(prompt,
              QStringLiteral("The computation was not started because at this time step its results would grow "
                             "without bound. The time step of 1 h is larger than the suggested maximum time step of ")
                  + FormatForDisplay(State().MaxTimeStep) + QStringLiteral(" h; use a smaller time step."));
    EXPECT_EQ(FugacityAllRows(), 501);  // no file was touched
}

TEST_F(Workflow, ACoarseRunStopsAtItsFirstImpossiblePassAndShowsNothing)
{
    // A step that keeps the loop bounded, yet so coarse that the first pass
    // swings a fugacity below zero.
    const QString prompt = FailedComputeAt(0.1f, QStringLiteral("Calculations Stopped"));
    EXPECT_TRUE(prompt.startsWith(QStringLiteral("The calculations could not be completed.\n")))
        << prompt.toStdString();
    EXPECT_TRUE(prompt.contains(QStringLiteral(
        "The computation was stopped at 0.1 h because the results are no longer physically possible.")))
        << prompt.toStdString();
    EXPECT_TRUE(prompt.contains(QStringLiteral("The time step of 0.1 h is larger than the suggested maximum")))
        << prompt.toStdString();
    QFile file(QDir(temp.path()).filePath(QStringLiteral("Results-Fugacity-All.csv")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains(",-"));
    EXPECT_EQ(FugacityAllRows(), 1);  // time zero only
}

// ---- A run refused at the suggested maximum time step ----

struct Refusal {
    const char* name;
    void (*house)(SimState&);        // what differs from the test house
    std::vector<const char*> says;   // the prompt holds each of these
    std::vector<const char*> never;  // and none of these
};

void PrintTo(const Refusal& r, std::ostream* os)
{
    *os << r.name;
}

class RefusedAtTheSuggestedStep : public Workflow, public ::testing::WithParamInterface<Refusal> {};

TEST_P(RefusedAtTheSuggestedStep, SaysOnceThatItWasNotStartedAndWhy)
{
    const Refusal& c = GetParam();
    StepDialogRegistry& r = StepDialogs();
    Register(r.HouseProp, "HouseProp", [&c] {
        FillHouse(State(), 2);
        c.house(State());
    });
    // The time step typed as the suggested maximum to its last digit.
    Register(r.SimTime, "SimTime", [] {
        State().TimeStep = static_cast<float>(QString::number(State().MaxTimeStep, 'g', 17).toDouble());
        State().TotalTime = 5;
    });
    WalkToCompute();

    ScriptedMessages script;
    form->cmdCompute->click();
    ASSERT_EQ(script.Asked().size(), 1u);
    EXPECT_EQ(script.Asked()[0].title, QStringLiteral("Calculations Not Started"));
    EXPECT_EQ(script.Asked()[0].style, MsgStyle::Exclamation);
    const QString prompt = script.Asked()[0].prompt;
    EXPECT_TRUE(prompt.startsWith(QStringLiteral("The computation was not started because "))) << prompt.toStdString();
    EXPECT_EQ(prompt.count(QStringLiteral("not started")), 1) << prompt.toStdString();
    EXPECT_FALSE(prompt.contains(QStringLiteral("could not be completed"))) << prompt.toStdString();
    for (const char* text : c.says)
        EXPECT_TRUE(prompt.contains(QString::fromUtf8(text))) << text << "\n" << prompt.toStdString();
    for (const char* text : c.never)
        EXPECT_FALSE(prompt.contains(QString::fromUtf8(text))) << text << "\n" << prompt.toStdString();

    EXPECT_EQ(Row(*form), Ready);
    EXPECT_EQ(form->cmdCompute->text(), QStringLiteral("Compute -->"));
    EXPECT_EQ(form->progressBar->value(), 0);
    EXPECT_TRUE(State().CalcIdle);
    EXPECT_EQ(FugacityAllRows(), -1);  // no result file
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedAtTheSuggestedStep,
    ::testing::Values(
        // A film declared negligible that keeps its area: no step the run
        // allows holds it, and the cause is named instead of a smaller step.
        Refusal{"negligible_film_keeping_its_area",
                [](SimState& s) {
                    s.SurfaceNegligible[0] = true;
                    s.QLLThick[Compartment::SoftSurfaces][0] = NegligibleValue;
                },
                {"its results would grow without bound at every time step that a run of 5 h allows, down to the "
                 "smallest of 2.17E-05 h: the film on the soft surfaces of Room 1 is declared negligible, yet keeps "
                 "an area of 8 m2, over which it takes up and loses its chemical within "},
                {"smaller time step", "larger than", "within the suggested maximum"}},
        // Every film of a one-room house declared negligible, with the
        // negligible area; a chemical that air and film hold alike crosses
        // the soft-surface film fast. The suggested maximum leaves the films
        // out, and the step typed as that maximum to its last digit is not
        // called larger.
        Refusal{"fast_negligible_film",
                [](SimState& s) {
                    s.RoomCount = 1;
                    s.ChemLogKoa = 0;
                    s.MassTransCoef[Compartment::Air] = 1000;
                    s.MassTransCoef[Compartment::SoftSurfaces] = 1000;
                    for (int c = Compartment::SoftSurfaces; c <= Compartment::Wallboard; ++c) {
                        s.SurfaceNegligible[c - 2] = true;
                        s.CompArea[c][0] = NegligibleValue;
                        s.QLLThick[c][0] = NegligibleValue;
                    }
                },
                {"at this time step its results would grow without bound. The time step of ",
                 " is within the suggested maximum time step of ",
                 "which leaves out the films declared negligible; the film on the soft surfaces of Room 1 is one of "
                 "them and takes up and loses its chemical within ",
                 "use a smaller time step."},
                {"larger than"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Workflow, QuitDuringARunStopsItAtTheNextYieldThenEnds)
{
    WalkToCompute();
    ScriptedMessages script{MsgResult::OK};
    QTimer::singleShot(0, [&] {
        form->cmdQuit->click();
        EXPECT_EQ(ended, 0);  // not under the running loop
    });
    form->cmdCompute->click();
    ASSERT_EQ(script.Asked().size(), 1u);
    EXPECT_EQ(script.Asked()[0].title, QStringLiteral(" Program Exit "));
    EXPECT_EQ(ended, 1);
    EXPECT_FLOAT_EQ(State().CurrentTime, 0.01f);
    EXPECT_EQ(FugacityAllRows(), 2);  // the files were closed with what was written
    EXPECT_TRUE(State().CalcIdle);
}

TEST_F(Workflow, QuitCancelledDuringARunChangesNothing)
{
    WalkToCompute();
    ScriptedMessages script{MsgResult::Cancel};
    QTimer::singleShot(0, [&] { form->cmdQuit->click(); });
    form->cmdCompute->click();
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(Row(*form), Complete);
}

TEST_F(Workflow, ClosingTheWindowDuringARunAsksAsQuitDoes)
{
    WalkToCompute();
    ScriptedMessages script{MsgResult::Cancel};
    bool accepted = true;
    QTimer::singleShot(0, [&] {
        QCloseEvent close;
        QCoreApplication::sendEvent(form.get(), &close);
        accepted = close.isAccepted();
    });
    form->cmdCompute->click();
    EXPECT_FALSE(accepted);
    ASSERT_EQ(script.Asked().size(), 1u);
    EXPECT_EQ(script.Asked()[0].title, QStringLiteral(" Program Exit "));
    EXPECT_EQ(Row(*form), Complete);
}

TEST_F(Workflow, QuitWhenIdleEndsOnlyAfterOk)
{
    {
        ScriptedMessages script{MsgResult::Cancel};
        form->cmdQuit->click();
        EXPECT_EQ(ended, 0);
        EXPECT_EQ(Shell().MsgAnswer, QStringLiteral("2"));
    }
    ScriptedMessages script{MsgResult::OK};
    form->cmdQuit->click();
    EXPECT_EQ(ended, 1);
}

TEST_F(Workflow, QuitAfterARunLetsTheFolderGo)
{
    WalkToCompute();
    form->cmdCompute->click();
    ASSERT_EQ(form->HeldResultsFolder(), temp.path());
    {
        ScriptedMessages script{MsgResult::Cancel};
        form->cmdQuit->click();
        EXPECT_EQ(form->HeldResultsFolder(), temp.path());
    }
    ScriptedMessages script{MsgResult::OK};
    form->cmdQuit->click();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(form->HeldResultsFolder(), QString());
    LockHolder next(temp.path());
    EXPECT_EQ(next.Answer(), QStringLiteral("held %1").arg(next.Pid()));
}

TEST_F(Workflow, ClosingTheIdleWindowAsksAsQuitDoes)
{
    // The real ending closes the window itself; that close must not ask again.
    form->EndProgram = [this] {
        ++ended;
        form->close();
    };
    form->show();
    {
        ScriptedMessages script{MsgResult::Cancel};
        EXPECT_FALSE(form->close());
        ASSERT_EQ(script.Asked().size(), 1u);
        EXPECT_EQ(script.Asked()[0].title, QStringLiteral(" Program Exit "));
        EXPECT_EQ(script.Asked()[0].prompt, QStringLiteral(" Do you wish to exit the Dwello Program? "));
        EXPECT_EQ(script.Asked()[0].style, MsgStyle::OkCancel | MsgStyle::Question);
        EXPECT_EQ(ended, 0);
        EXPECT_TRUE(form->isVisible());
    }
    ScriptedMessages script{MsgResult::OK};
    form->close();
    EXPECT_EQ(script.Asked().size(), 1u);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(Workflow, NewSimulationReturnsToTheFirstStepAndUnloadsTheDialogs)
{
    WalkToCompute();
    form->cmdCompute->click();
    ASSERT_EQ(Row(*form), Complete);
    {
        ScriptedMessages script{MsgResult::Cancel};
        form->cmdNewSm->click();
        EXPECT_EQ(Row(*form), Complete);
        EXPECT_EQ(State().SimName, "Walk");
    }
    ScriptedMessages script{MsgResult::OK};
    form->cmdNewSm->click();
    ASSERT_EQ(script.Asked().size(), 1u);
    EXPECT_EQ(script.Asked()[0].title, QStringLiteral(" New Simulation "));
    EXPECT_EQ(script.Asked()[0].style, 33);
    EXPECT_EQ(Row(*form), "1000|000/0|0|0|0|P00000");
    EXPECT_EQ(form->HeldResultsFolder(), QString());
    EXPECT_EQ(State().SimName, "");
    EXPECT_EQ(State().SimComments, "");
    EXPECT_EQ(form->focusWidget(), form->cmdSimID);
    for (const char* step : {"SimID", "ChemProp", "HouseProp", "InitConc", "Emis", "SimTime"})
        EXPECT_EQ(fakes[step].unloads, 1) << step;
    // The way back through the steps is the same as the first time.
    WalkToCompute();
}

TEST_F(Workflow, GoingBackAfterACompleteRun)
{
    // Every step that changes an input of the run switches the outputs and
    // the save and print tools off, and with them lets the result folder go.
    struct Case {
        const char* name;
        WrapButton* frmMain::*button;
        std::string after;
        std::map<std::string, int> unloads;
        const char* snapshot;
        bool keepsFolder;
    };
    const Case cases[] = {
        {"chemical", &frmMain::cmdChemProp, "1111|000/0|0|0|0|C11000", {{"SimTime", 1}}, "ChemProp",
         false},
        {"house", &frmMain::cmdHouseProp, "1111|000/0|0|0|0|C11000",
         {{"InitConc", 1}, {"Emis", 1}, {"SimTime", 1}}, "HouseProp", false},
        {"simulation ID", &frmMain::cmdSimID, "1111|111/1|0|1|0|C11111", {}, nullptr, true},
        {"parameters", &frmMain::cmdSimCond, "1111|111/1|1|1|1|C11100", {}, nullptr, true},
        {"initial concentrations", &frmMain::cmdInitConc, Ready, {}, nullptr, false},
        {"emissions", &frmMain::cmdEmission, Ready, {}, "Emis", false},
        {"simulation time", &frmMain::cmdSimTime, Ready, {}, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fakes.clear();
        form = std::make_unique<frmMain>();
        form->Form_Load();
        form->TempFolder = temp.path();
        form->YieldIntervalMs = 0;
        WalkToCompute();
        form->cmdCompute->click();
        ASSERT_EQ(Row(*form), Complete);
        for (auto& [name, fake] : fakes)
            fake = Fake{};

        (form.get()->*c.button)->click();
        EXPECT_EQ(Row(*form), c.after);
        EXPECT_EQ(form->HeldResultsFolder(), c.keepsFolder ? temp.path() : QString());
        for (const auto& [name, fake] : fakes) {
            const auto unload = c.unloads.find(name);
            EXPECT_EQ(fake.unloads, unload == c.unloads.end() ? 0 : unload->second) << name;
            EXPECT_EQ(fake.snapshots, c.snapshot && name == c.snapshot ? 1 : 0) << name;
        }
    }
}

TEST_F(Workflow, TheChemicalStepBeforeAnyConditionUnloadsNothing)
{
    form->cmdSimID->click();
    form->cmdChemProp->click();
    form->cmdChemProp->click();  // again: a snapshot now, but no condition was done
    EXPECT_EQ(fakes["SimTime"].unloads, 0);
    EXPECT_EQ(fakes["ChemProp"].snapshots, 1);
}

TEST_F(Workflow, OutputWindowsMoveTheFocusAlongTheOutputs)
{
    WalkToCompute();
    form->cmdCompute->click();
    const std::pair<WrapButton* frmMain::*, WrapButton* frmMain::*> order[] = {
        {&frmMain::cmdChemParam, &frmMain::cmdHouseParam},
        {&frmMain::cmdHouseParam, &frmMain::cmdConditions},
        {&frmMain::cmdConditions, &frmMain::cmdResultsFate},
        {&frmMain::cmdResultsFate, &frmMain::cmdResultsTrans},
        {&frmMain::cmdResultsTrans, &frmMain::cmdDiag},
        {&frmMain::cmdDiag, &frmMain::cmdCharts},
    };
    for (const auto& [button, next] : order) {
        (form.get()->*button)->click();
        EXPECT_EQ(form->focusWidget(), form.get()->*next)
            << (form.get()->*button)->text().toStdString();
    }
    form->cmdCharts->click();
    form->cmdFile->click();
    for (const char* view : {"ChemPara", "HousePara", "Conditions", "ResultsF", "ResultsT",
                             "Diagram", "Charts", "SaveFile"})
        EXPECT_EQ(fakes[view].shown, 1) << view;
    EXPECT_EQ(Row(*form), Complete);
}

TEST_F(Workflow, AnEmptyRegistrySlotShowsNothing)
{
    ResetStepDialogs();
    form->cmdHouseProp->setEnabled(true);
    form->cmdHouseProp->click();
    EXPECT_EQ(Row(*form), "1010|000/0|0|0|0|P00000");
}

TEST_F(Workflow, PrintSimulationOnlyTellsToSaveFirst)
{
    ScriptedMessages script;
    form->cmdPrint->setEnabled(true);
    form->cmdPrint->click();
    ASSERT_EQ(script.Asked().size(), 1u);
    EXPECT_EQ(script.Asked()[0].style, 0);
    EXPECT_TRUE(script.Asked()[0].title.isNull());
    EXPECT_TRUE(script.Asked()[0].prompt.startsWith(
        QStringLiteral("Unlike other Norv models, the results of this model must be saved")));
}

TEST_F(Workflow, AnotherChemicalAfterARunSwitchesTheOutputsAndToolsOffUntilItsOwnRun)
{
    WalkToCompute();
    form->cmdCompute->click();
    ASSERT_EQ(Row(*form), Complete);

    // Opening the chemical step and cancelling changes no input, yet the
    // outputs go off at once, as with the house step.
    fakes["ChemProp"].accept = false;
    form->cmdChemProp->click();
    EXPECT_EQ(Row(*form), "1111|000/0|0|0|0|C11000");

    // Another chemical, then " -->": the parameters are the new chemical's,
    // the series on disk the old run's; nothing may show or save them side
    // by side.
    fakes["ChemProp"].accept = true;
    form->cmdChemProp->click();
    State().SimChemName = "Another chemical";
    State().ChemLogKoa = 7.5;
    form->cmdSimCond->click();
    EXPECT_EQ(Row(*form), "1111|100/1|0|0|0|C11000");

    for (WrapButton* b : {form->cmdInitConc, form->cmdEmission, form->cmdSimTime})
        b->click();
    EXPECT_EQ(Row(*form), Ready);
    form->cmdCompute->click();
    EXPECT_EQ(Row(*form), Complete);
    EXPECT_EQ(State().SimChemName, "Another chemical");
}

TEST_F(Workflow, TheArrowAloneAfterARunDerivesTheRunsOwnParametersAndKeepsTheOutputs)
{
    WalkToCompute();
    form->cmdCompute->click();
    ASSERT_EQ(Row(*form), Complete);
    const auto run = std::make_unique<SimState>(State());

    form->cmdSimCond->click();
    EXPECT_EQ(Row(*form), "1111|111/1|1|1|1|C11100");
    const SimState& now = State();
    EXPECT_EQ(now.BulkZ, run->BulkZ);
    EXPECT_EQ(now.DIntermedia, run->DIntermedia);
    EXPECT_EQ(now.DTotal, run->DTotal);
    EXPECT_EQ(now.EquivFlow, run->EquivFlow);
    EXPECT_EQ(now.MaxTimeStep, run->MaxTimeStep);
}

// The bytes of every file in a folder, by name.
std::map<QString, QByteArray> FolderContents(const QString& folder)
{
    std::map<QString, QByteArray> contents;
    for (const QString& name : QDir(folder).entryList(QDir::Files)) {
        QFile file(QDir(folder).filePath(name));
        if (file.open(QIODevice::ReadOnly))
            contents[name] = file.readAll();
    }
    return contents;
}

TEST_F(Workflow, ASecondWindowOnTheFolderComputesNothingWhileTheFirstHoldsResults)
{
    WalkToCompute();
    form->cmdCompute->click();
    ASSERT_EQ(Row(*form), Complete);
    const auto results = FolderContents(temp.path());
    ASSERT_EQ(results.size(), 17u);

    frmMain second;
    second.Form_Load();
    second.TempFolder = temp.path();
    second.YieldIntervalMs = 0;
    for (WrapButton* b : {second.cmdSimID, second.cmdChemProp, second.cmdHouseProp,
                          second.cmdSimCond, second.cmdInitConc, second.cmdEmission,
                          second.cmdSimTime})
        b->click();
    ASSERT_EQ(Row(second), Ready);
    const QString caption = second.cmdCompute->text();
    {
        ScriptedMessages script;
        second.cmdCompute->click();
        ASSERT_EQ(script.Asked().size(), 1u);
        EXPECT_EQ(script.Asked()[0].title, QStringLiteral("Results Folder in Use"));
        EXPECT_EQ(script.Asked()[0].style, MsgStyle::Exclamation);
        const QString& prompt = script.Asked()[0].prompt;
        EXPECT_TRUE(prompt.contains(QStringLiteral("\n") + temp.path() + QStringLiteral("\n")))
            << prompt.toStdString();
        EXPECT_TRUE(prompt.contains(QStringLiteral("Another copy of the Dwello program")));
    }
    EXPECT_EQ(FolderContents(temp.path()), results);
    EXPECT_EQ(Row(second), Ready);
    EXPECT_EQ(second.cmdCompute->text(), caption);
    EXPECT_EQ(second.HeldResultsFolder(), QString());
    EXPECT_EQ(Row(*form), Complete);
    EXPECT_EQ(form->HeldResultsFolder(), temp.path());

    // Once the first window's results are gone, the second one computes.
    {
        ScriptedMessages script{MsgResult::OK};
        form->cmdNewSm->click();
    }
    ScriptedMessages none;
    second.cmdCompute->click();
    EXPECT_TRUE(none.Asked().empty());
    EXPECT_EQ(Row(second), Complete);
    EXPECT_EQ(second.HeldResultsFolder(), temp.path());
}

TEST_F(Workflow, AnotherProcessHoldingTheFolderStopsComputeUntilItIsKilled)
{
    WalkToCompute();
    LockHolder other(temp.path());
    ASSERT_EQ(other.Answer(), QStringLiteral("held %1").arg(other.Pid()));
    {
        ScriptedMessages script;
        form->cmdCompute->click();
        ASSERT_EQ(script.Asked().size(), 1u);
        EXPECT_EQ(script.Asked()[0].title, QStringLiteral("Results Folder in Use"));
        const QString& prompt = script.Asked()[0].prompt;
        EXPECT_TRUE(prompt.contains(QStringLiteral("(process %1)").arg(other.Pid())));
        EXPECT_TRUE(prompt.contains(temp.path()));
    }
    EXPECT_EQ(FolderContents(temp.path()).size(), 0u);  // nothing written
    EXPECT_EQ(Row(*form), Ready);

    // A copy that crashed leaves its lock behind; it no longer counts.
    ASSERT_TRUE(other.Kill());
    ScriptedMessages none;
    form->cmdCompute->click();
    EXPECT_TRUE(none.Asked().empty());
    EXPECT_EQ(Row(*form), Complete);
    EXPECT_EQ(FugacityAllRows(), 501);

    // And now this window holds the folder against a newcomer.
    LockHolder newcomer(temp.path());
    EXPECT_EQ(newcomer.Answer(), QStringLiteral("busy %1").arg(QCoreApplication::applicationPid()));
}

}  // namespace
