// A chemical dialog over a temporary database, shown offscreen, with every
// message box and every nested dialog answered by the test.
#pragma once

#include "shell/DialogBits.h"
#include "chemical/frmChemProp.h"
#include "shell/AppState.h"
#include "shell/MessageBox.h"
#include "shell/NorvCheckBox.h"
#include "shell/NumericCheck.h"
#include "shell/UiHelpers.h"
#include "tests/chemical/DbTestSupport.h"
#include "shell/HelpTopics.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <deque>
#include <functional>
#include <memory>

namespace dwello::testing {

// Stored chemicals of the tests, in table order.
inline ChemicalRecord Naphthalene()
{
    ChemicalRecord c;
    c.ChemName = QStringLiteral("Naphthalene");
    c.MolarMass = 128.17;
    c.MolarVol = 147.6;
    c.DataTemp = 25;
    c.HLAir_h = 17.8;
    c.HLAero_h = 1e11;
    c.HLSoft_h = 1700;
    c.HLHard_h = 1800;
    c.HLWall_h = 2e11;
    c.PartitionFlag = 0;
    c.LogKoa = 5.13;
    c.KawFlag = 0;
    c.Kaw = 0.0174;
    return c;
}

inline ChemicalRecord Anthracene()
{
    ChemicalRecord c;
    c.ChemName = QStringLiteral("anthracene");
    c.MolarMass = 178.23;
    c.MolarVol = 197;
    c.DataTemp = 20;
    c.HLAir_h = 5;
    c.HLAero_h = 6;
    c.HLSoft_h = 7;
    c.HLHard_h = 8;
    c.HLWall_h = 9;
    c.PartitionFlag = 1;
    c.LogKow = 4.54;
    c.KawFlag = 2;
    c.WatSol = 0.045;
    c.VapPress = 0.001;
    c.MeltPt = 216;
    return c;
}

inline ChemicalRecord Benzene()
{
    ChemicalRecord c;
    c.ChemName = QStringLiteral("Benzene");
    c.MolarMass = 78.11;
    c.MolarVol = 96;
    c.DataTemp = 25;
    c.HLAir_h = 200;
    c.HLAero_h = 200;
    c.HLSoft_h = 300;
    c.HLHard_h = 300;
    c.HLWall_h = 300;
    c.PartitionFlag = 1;
    c.LogKow = 2.13;
    c.KawFlag = 1;
    c.Henry = 557;
    return c;
}

// Works the dialogs that the code under test opens modally: each opening
// takes the next step of the queue; with the queue empty a dialog is
// answered by its reject().
class ModalScript {
public:
    using Step = std::function<int(QDialog*)>;
    ModalScript()
    {
        SetModalRunner([this](QDialog* dialog) {
            opened.push_back(dialog->windowTitle());
            if (steps.empty()) {
                dialog->reject();
                return static_cast<int>(QDialog::Rejected);
            }
            Step step = std::move(steps.front());
            steps.pop_front();
            return step(dialog);
        });
    }
    ~ModalScript() { SetModalRunner({}); }
    ModalScript(const ModalScript&) = delete;
    ModalScript& operator=(const ModalScript&) = delete;

    void Then(Step step) { steps.push_back(std::move(step)); }

    std::deque<Step> steps;
    QStringList opened;  // window titles, in opening order
};

class ChemDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitErrMsgs();
        State() = SimState{};
        Shell().FieldError = false;
        State().DatabasePath = db.path().toStdString();
    }

    // Stores the chemicals, then builds and shows the dialog.
    void Open(std::initializer_list<ChemicalRecord> records = {Naphthalene(), Anthracene(),
                                                                 Benzene()})
    {
        ChemicalTable table(db.path());
        for (const ChemicalRecord& r : records)
            EXPECT_TRUE(table.addNew(r).ok());
        dlg = std::make_unique<frmChemProp>();
        dlg->show();
        QApplication::setActiveWindow(dlg.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(dlg.get()));
    }

    // Picks a listed name as the user does.
    void Pick(const QString& name)
    {
        const int index = dlg->cboChemName->findText(name);
        ASSERT_GE(index, 0) << name.toStdString();
        dlg->cboChemName->Pick(index);
    }

    void Type(QLineEdit* box, const QString& text) { box->setText(text); }

    QStringList ListNames() const
    {
        QStringList names;
        for (int i = 0; i < dlg->cboChemName->count(); ++i)
            names << dlg->cboChemName->itemText(i);
        return names;
    }

    int StoredCount() const
    {
        return db.Sql(QStringLiteral("SELECT count(*) FROM \"Chemical Properties\";")).toInt();
    }

    TempDatabase db;
    std::unique_ptr<frmChemProp> dlg;
};

}  // namespace dwello::testing
