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

#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>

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

}  // namespace

TEST(WholeWalk, TheDialogsSetUpARunThatMatchesRunScenario)
{
    dwello::testing::FreshProgramState();
    ResetStepDialogs();
    WireModules();
    QTemporaryDir programTemp, scenarioTemp;
    ASSERT_TRUE(programTemp.isValid() && scenarioTemp.isValid());

    frmMain form;
    form.Form_Load();
    form.TempFolder = programTemp.path();
    form.YieldIntervalMs = 0;
    ScriptedMessages noQuestions;

    Step<frmSimID>(form.cmdSimID, [](frmSimID& d) {
        d.txtSimName->setText(QStringLiteral("Whole walk"));
        d.cmdUseOK->click();
    });
    ASSERT_TRUE(form.cmdChemProp->isEnabled());

    Step<frmChemProp>(form.cmdChemProp, [](frmChemProp& d) {
        const int index = d.cboChemName->findText(QStringLiteral("Chloroform"));
        ASSERT_GE(index, 0);
        d.cboChemName->setCurrentIndex(index);
        d.cboChemName_Click();
        d.cmdCPOK->click();
    });
    ASSERT_TRUE(Shown(form.imgChemProp));
    EXPECT_EQ(State().SimChemName, "Chloroform");

    Step<frmHouseProp>(form.cmdHouseProp, [](frmHouseProp& d) {
        const int index = d.cboHouseName->findText(QStringLiteral("Sorvan - standard environment"));
        ASSERT_GE(index, 0);
        d.cboHouseName->setCurrentIndex(index);
        d.cboHouseName_Click();
        d.cmdHP_OK->click();
    });
    ASSERT_TRUE(Shown(form.imgHouseProp));
    ASSERT_EQ(State().RoomCount, 3);
    ASSERT_TRUE(State().HasBathroom);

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

    Step<frmSimTime>(form.cmdSimTime, [](frmSimTime& d) {
        d.txtTimeStep->setText(QStringLiteral("0.005"));
        d.txtTotalTime->setText(QStringLiteral("2"));
        d.cmdOK->click();
    });
    ASSERT_TRUE(Shown(form.imgSimTime));
    ASSERT_TRUE(form.cmdCompute->isEnabled());
    EXPECT_TRUE(noQuestions.Asked().empty()) << noQuestions.Asked().front().title.toStdString();

    // The same inputs for run_scenario, as they stand before the run.
    const QString scenarioFile = QDir(scenarioTemp.path()).filePath(QStringLiteral("walk.json"));
    std::ofstream(scenarioFile.toStdString()) << Inputs(State()).dump(1);

    form.cmdCompute->click();
    ASSERT_TRUE(State().CalcIdle);
    EXPECT_TRUE(form.cmdResultsFate->isEnabled()) << "the run completed";
    EXPECT_GT(State().HouseMassEmitted, 0);

    const QString outDir = QDir(scenarioTemp.path()).filePath(QStringLiteral("out"));
    QProcess tool;
    tool.start(QStringLiteral(RUN_SCENARIO), {scenarioFile, outDir});
    ASSERT_TRUE(tool.waitForFinished(120000));
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();

    const QStringList files = QDir(programTemp.path()).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(files.size(), 17);
    EXPECT_EQ(QDir(outDir).entryList(QDir::Files, QDir::Name), files);
    for (const QString& name : files) {
        const QByteArray program = Contents(QDir(programTemp.path()).filePath(name));
        EXPECT_GT(program.count('\n'), 2) << name.toStdString();
        EXPECT_TRUE(program == Contents(QDir(outDir).filePath(name))) << name.toStdString();
    }
}
