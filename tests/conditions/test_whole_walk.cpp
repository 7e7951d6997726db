// One whole simulation set up through the real dialogs of the program, from
// the Simulation ID to Compute, and its temporary result files compared with
// those that run_scenario writes for the same inputs.
#include "chemical/frmChemProp.h"
#include "conditions/frmEmis.h"
#include "conditions/frmInitConc.h"
#include "conditions/frmSimTime.h"
#include "house/frmHouseProp.h"
#include "shell/MessageBox.h"
#include "shell/StepDialogs.h"
#include "shell/Wiring.h"
#include "shell/WrapButton.h"
#include "shell/frmMain.h"
#include "shell/frmSimID.h"
#include "shell/NorvCheckBox.h"
#include "tests/shell/ShellTestKit.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <map>
#include <memory>

#include <gtest/gtest.h>

using namespace dwello;
using dwello::testing::OnNextModal;

namespace {

// Clicks a step button of the main window and works the dialog it opens.
template <typename Dialog>
void Step(QPushButton* button, const std::function<void(Dialog&)>& work)
{
    bool seen = false;
    OnNextModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<Dialog*>(modal);
        ASSERT_NE(dialog, nullptr) << modal->metaObject()->className();
        seen = true;
        work(*dialog);
    });
    button->click();
    ASSERT_TRUE(seen) << button->text().toStdString();
}

// Every input of the simulation, as run_scenario reads it.
nlohmann::json Inputs(const SimState& s)
{
    nlohmann::json j;
#define PUT(name) j[#name] = s.name
    PUT(SimChemName); PUT(ChemMolarMass); PUT(ChemMolarVol); PUT(ChemDataTemp);
    PUT(ChemPartitionOpt); PUT(ChemKawOpt); PUT(ChemLogKoa); PUT(ChemLogKow); PUT(ChemKaw);
    PUT(ChemHenry); PUT(ChemWatSol); PUT(ChemVapPress); PUT(ChemMeltPt); PUT(ChemHL_h);
    PUT(SimHouseName); PUT(RoomCount); PUT(HasBathroom); PUT(CompArea); PUT(RoomHeight);
    PUT(QLLThick); PUT(DustLoad); PUT(DustArea); PUT(AirExchRate); PUT(MassTransCoef);
    PUT(PhaseDensity); PUT(BulkDensity); PUT(PhaseVolFract); PUT(RoomTemp);
    PUT(SurfaceNegligible); PUT(DustNegligible);
    PUT(InitConc); PUT(OutdoorConc); PUT(EmisType); PUT(EmisRate); PUT(EmisStart); PUT(EmisEnd);
    PUT(HasWaterUse); PUT(WaterUseTransferEff); PUT(WaterUseStart); PUT(WaterUseDuration);
    PUT(WaterUseConc); PUT(WaterUseVolume); PUT(TimeStep); PUT(TotalTime); PUT(StepCount);
#undef PUT
    return j;
}

QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

bool Shown(const QWidget* mark)
{
    return !mark->isHidden();
}

// The steps of one walk through the real dialogs, from the Simulation ID
// to the simulation time; each works its dialog and presses OK.
struct WalkSteps {
    QString chemical = QStringLiteral("Chloroform");
    QString house = QStringLiteral("Sorvan - standard environment");
    std::function<void(frmHouseProp&)> editHouse;  // after the house is picked
    // The time step typed, given the suggested maximum as the dialog shows it.
    std::function<QString(const QString& shownMaximum)> timeStep = [](const QString&) {
        return QStringLiteral("0.005");
    };
    QString totalTime = QStringLiteral("2");
};

// Walks the main window to Compute, which it leaves enabled.
void WalkToCompute(frmMain& form, const WalkSteps& walk)
{
    Step<frmSimID>(form.cmdSimID, [](frmSimID& d) {
        d.txtSimName->setText(QStringLiteral("Whole walk"));
        d.cmdUseOK->click();
    });
    ASSERT_TRUE(form.cmdChemProp->isEnabled());

    Step<frmChemProp>(form.cmdChemProp, [&walk](frmChemProp& d) {
        const int index = d.cboChemName->findText(walk.chemical);
        ASSERT_GE(index, 0);
        d.cboChemName->setCurrentIndex(index);
        d.cboChemName_Click();
        d.cmdCPOK->click();
    });
    ASSERT_TRUE(Shown(form.imgChemProp));
    EXPECT_EQ(State().SimChemName, walk.chemical.toStdString());

    Step<frmHouseProp>(form.cmdHouseProp, [&walk](frmHouseProp& d) {
        const int index = d.cboHouseName->findText(walk.house);
        ASSERT_GE(index, 0);
        d.cboHouseName->setCurrentIndex(index);
        d.cboHouseName_Click();
        if (walk.editHouse)
            walk.editHouse(d);
        d.cmdHP_OK->click();
    });
    ASSERT_TRUE(Shown(form.imgHouseProp));

    form.cmdSimCond->click();
    ASSERT_GT(State().MaxTimeStep, 0);

    Step<frmInitConc>(form.cmdInitConc, [](frmInitConc& d) {
        d.txtInitConcR1[0]->setText(QStringLiteral("1000"));
        d.txtInitConcR3[3]->setText(QStringLiteral("50"));
        d.txtInitConcOut->setText(QStringLiteral("10"));
        d.cmdInitConc_OK->click();
    });
    ASSERT_TRUE(Shown(form.imgInitConc));

    Step<frmEmis>(form.cmdEmission, [](frmEmis& d) {
        SourceFrame& constant = d.Source[1][0];  // room 2, into air
        constant.optConst->setChecked(true);
        constant.txtE->setText(QStringLiteral("0.01"));
        SourceFrame& pulse = d.Source[2][2];  // room 3, onto hard surfaces
        pulse.optPulse->setChecked(true);
        pulse.txtE->setText(QStringLiteral("0.02"));
        pulse.txtt1->setText(QStringLiteral("0.5"));
        pulse.txtt2->setText(QStringLiteral("1.5"));
        d.Command1->click();  // "Default shower"
        d.txtTEt1->setText(QStringLiteral("0.25"));
        d.cmdE_OK->click();
    });
    ASSERT_TRUE(Shown(form.imgEmission));

    Step<frmSimTime>(form.cmdSimTime, [&walk](frmSimTime& d) {
        d.txtTimeStep->setText(walk.timeStep(d.lblMaxTimeStep->text()));
        d.txtTotalTime->setText(walk.totalTime);
        d.cmdOK->click();
    });
    ASSERT_TRUE(Shown(form.imgSimTime));
    ASSERT_TRUE(form.cmdCompute->isEnabled());
}

// The program's main window set up for a walk, its results folder its own.
class WholeWalk : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(scenarioTemp.isValid());
        StartProgram();
    }

    void TearDown() override
    {
        form.reset();
        ResetStepDialogs();
    }

    // The program as started anew, with an empty results folder.
    void StartProgram()
    {
        form.reset();
        dwello::testing::FreshProgramState();
        ResetStepDialogs();
        WireModules();
        programTemp = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(programTemp->isValid());
        form = std::make_unique<frmMain>();
        form->Form_Load();
        form->TempFolder = programTemp->path();
        form->YieldIntervalMs = 0;
    }

    // The result files of the run, by name.
    std::map<QString, QByteArray> ResultFiles() const
    {
        std::map<QString, QByteArray> files;
        for (const QString& name : QDir(programTemp->path()).entryList(QDir::Files, QDir::Name))
            files[name] = Contents(QDir(programTemp->path()).filePath(name));
        return files;
    }

    QTemporaryDir scenarioTemp;
    std::unique_ptr<QTemporaryDir> programTemp;
    std::unique_ptr<frmMain> form;
};

}  // namespace

TEST_F(WholeWalk, TheDialogsSetUpARunThatMatchesRunScenario)
{
    ScriptedMessages noQuestions;
    WalkToCompute(*form, {});
    ASSERT_EQ(State().RoomCount, 3);
    ASSERT_TRUE(State().HasBathroom);
    EXPECT_TRUE(noQuestions.Asked().empty()) << noQuestions.Asked().front().title.toStdString();

    // The same inputs for run_scenario, as they stand before the run.
    const QString scenarioFile = QDir(scenarioTemp.path()).filePath(QStringLiteral("walk.json"));
    std::ofstream(scenarioFile.toStdString()) << Inputs(State()).dump(1);

    form->cmdCompute->click();
    ASSERT_TRUE(State().CalcIdle);
    EXPECT_TRUE(form->cmdResultsFate->isEnabled()) << "the run completed";
    EXPECT_GT(State().HouseMassEmitted, 0);

    const QString outDir = QDir(scenarioTemp.path()).filePath(QStringLiteral("out"));
    QProcess tool;
    tool.start(QStringLiteral(RUN_SCENARIO), {scenarioFile, outDir});
    ASSERT_TRUE(tool.waitForFinished(120000));
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();

    const QStringList files = QDir(programTemp->path()).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(files.size(), 17);
    EXPECT_EQ(QDir(outDir).entryList(QDir::Files, QDir::Name), files);
    for (const QString& name : files) {
        const QByteArray program = Contents(QDir(programTemp->path()).filePath(name));
        EXPECT_GT(program.count('\n'), 2) << name.toStdString();
        EXPECT_TRUE(program == Contents(QDir(outDir).filePath(name))) << name.toStdString();
    }
}

// ---- A film made negligible by typing or by a click ----

TEST_F(WholeWalk, AFilmTypedDownToTheNegligibleThicknessRunsAtTheSuggestedStepAsAClickedOne)
{
    // The soft-surface film of room 1 (4 m2, 1E-04 m) made negligible by
    // typing its thickness as the negligible value, or by a click on its
    // box; then Compute at the suggested maximum time step as the
    // simulation-time dialog shows it.
    std::map<QString, QByteArray> results[2];
    for (const bool typed : {true, false}) {
        SCOPED_TRACE(typed ? "typed" : "clicked");
        StartProgram();
        WalkSteps walk;
        walk.editHouse = [typed](frmHouseProp& d) {
            ASSERT_EQ(d.txtQLLArea[0]->text(), QStringLiteral("4"));
            if (typed)
                d.txtTheta[0]->setText(QStringLiteral("1E-22"));
            else
                QTest::mouseClick(d.chkSurface[0], Qt::LeftButton);
            // The box shows the film negligible, whichever way it was ticked;
            // the typed way leaves the area as it was.
            EXPECT_EQ(d.chkSurface[0]->Value(), 1);
            EXPECT_EQ(d.txtQLLArea[0]->text(), typed ? QStringLiteral("4") : QStringLiteral("1.00E-22"));
        };
        QString shownMaximum;
        walk.timeStep = [&shownMaximum](const QString& shown) {
            shownMaximum = shown;
            return shown;
        };
        ScriptedMessages answers{MsgResult::OK};  // the changed house goes on unsaved
        WalkToCompute(*form, walk);
        ASSERT_EQ(answers.Asked().size(), 1u);
        EXPECT_EQ(answers.Asked()[0].title, QStringLiteral("Unsaved Information"));
        EXPECT_EQ(State().TimeStep, static_cast<float>(shownMaximum.toDouble()));

        // The film reaches the run as negligible as the box shows it.
        using namespace Compartment;
        EXPECT_TRUE(State().SurfaceNegligible[0]);
        EXPECT_EQ(State().CompArea[SoftSurfaces][0], NegligibleValue);
        EXPECT_EQ(State().CompVolume[SoftSurfaces][0], NegligibleValue);

        State().TotalInputs = -1;  // only a complete run forms the balance
        form->cmdCompute->click();
        EXPECT_EQ(answers.Asked().size(), 1u) << answers.Asked().back().prompt.toStdString();
        ASSERT_TRUE(State().CalcIdle);
        EXPECT_TRUE(form->cmdResultsFate->isEnabled()) << "the run completed";
        EXPECT_TRUE(form->cmdFile->isEnabled());
        EXPECT_NE(State().TotalInputs, -1) << "the mass balance is formed";

        results[typed ? 0 : 1] = ResultFiles();
        EXPECT_EQ(results[typed ? 0 : 1].size(), 17u);
        for (const auto& [name, contents] : results[typed ? 0 : 1])
            EXPECT_GT(contents.count('\n'), 2) << name.toStdString();
    }
    // The two ways give the same run, file by file.
    EXPECT_TRUE(results[0] == results[1]);
}
