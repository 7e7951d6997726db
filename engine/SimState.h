// The shared simulation state: every input, control value, derived parameter
// and result of one simulation, under the names the rest of the program uses.
//
// Tables are indexed [compartment][room], [from][to][room], [compartment][phase]
// and [compartment][phase][room]; every cell starts at zero. Cells of rooms
// beyond RoomCount keep whatever an earlier, larger house left in them and are
// never read by a computation.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace dwello {

// Compartment subscript of every per-compartment table.
namespace Compartment {
inline constexpr int Aerosol = 0;
inline constexpr int Air = 1;
inline constexpr int SoftSurfaces = 2;
inline constexpr int HardSurfaces = 3;
inline constexpr int Wallboard = 4;
inline constexpr int AirCirculator = 5;  // exchange tables only
inline constexpr int Outdoor = 6;        // exchange tables only
}  // namespace Compartment

// Second subscript of the (compartment, phase) tables; 0 is never used.
namespace Phase {
inline constexpr int Gas = 1;
inline constexpr int Particulate = 2;
inline constexpr int SoftFilm = 3;
inline constexpr int HardFilm = 4;
}  // namespace Phase

namespace EmissionType {
inline constexpr int NoEmission = 1;
inline constexpr int Constant = 2;
inline constexpr int Pulse = 3;
}  // namespace EmissionType

namespace PartitionOption {
inline constexpr int LogKoaAndKaw = 1;
inline constexpr int LogKowAndKaw = 2;
}  // namespace PartitionOption

namespace KawOption {
inline constexpr int Kaw = 1;
inline constexpr int HenryConstant = 2;
inline constexpr int SolubilityVapourPressure = 3;
}  // namespace KawOption

// Pending operation of the database dialogs.
namespace DatabaseOperation {
inline constexpr int ChemClarification = 0;
inline constexpr int ChemAddition = 1;
inline constexpr int ChemAdditionRenamed = 2;
inline constexpr int ChemChange = 3;
inline constexpr int ChemDeletion = 4;
inline constexpr int ChemSimulationDeletion = 5;
inline constexpr int HouseClarification = 10;
inline constexpr int HouseAddition = 11;
inline constexpr int HouseAdditionRenamed = 12;
inline constexpr int HouseChange = 13;
inline constexpr int HouseDeletion = 14;
inline constexpr int HouseSimulationDeletion = 15;
inline constexpr int NoOperation = 22;
}  // namespace DatabaseOperation

inline constexpr int MaxRooms = 3;
inline constexpr int RoomSlots = 4;
inline constexpr int CompartmentCount = 5;  // 0..4
inline constexpr int ExchangeCount = 7;     // 0..6
inline constexpr int PhaseCount = 5;        // 0..4

// Stands for a negligible film, dust volume or intermedia D value;
// recognised only by exact equality.
inline constexpr double NegligibleValue = 1e-22;
// A half-life meaning "no degradation"; also marks an equivalent flow or
// transfer half-time that cannot be computed. Exact equality only.
inline constexpr double NegligibleHalfLife = 1e11;

template <typename T>
using PerRoom = std::array<T, RoomSlots>;
template <typename T>
using PerCompartment = std::array<T, CompartmentCount>;

// [compartment 0..4][room 0..3]
using CompartmentRoomArray = std::array<PerRoom<double>, CompartmentCount>;
// [from 0..6][to 0..6][room 0..3]
using ExchangeArray = std::array<std::array<PerRoom<double>, ExchangeCount>, ExchangeCount>;
// [compartment 0..4][phase 0..4][room 0..3]
using RoomPhaseArray = std::array<std::array<PerRoom<double>, PhaseCount>, CompartmentCount>;
// [compartment 0..4][phase 0..4]
using PhaseArray = std::array<std::array<double, PhaseCount>, CompartmentCount>;
// [compartment 0..3][room 0..3], cells 2 and 3 in use
template <typename T>
using DustArray = std::array<PerRoom<T>, 4>;

struct SimState {
    // ---- Chemical inputs (the chemical dialog's OK) ----
    std::string SimChemName;
    double ChemMolarMass = 0;      // g/mol
    double ChemMolarVol = 0;       // m3/mol
    double ChemDataTemp = 0;       // degrees C; the model temperature
    std::uint8_t ChemPartitionOpt = 0;  // PartitionOption
    std::uint8_t ChemKawOpt = 0;        // KawOption
    double ChemLogKoa = 0;
    double ChemLogKow = 0;
    double ChemKaw = 0;
    double ChemHenry = 0;          // Pa m3/mol
    double ChemWatSol = 0;         // g/m3
    double ChemVapPress = 0;       // Pa
    double ChemMeltPt = 0;         // degrees C
    PerCompartment<double> ChemHL_h{};  // h, NegligibleHalfLife for none

    // ---- House inputs (the house dialog's OK) ----
    std::string SimHouseName;
    std::int16_t RoomCount = 0;
    bool HasBathroom = false;
    CompartmentRoomArray CompArea{};    // m2
    PerRoom<double> RoomHeight{};       // m
    CompartmentRoomArray QLLThick{};    // m, compartments 2..4
    DustArray<double> DustLoad{};       // g/m2
    DustArray<float> DustArea{};        // m2, shown and saved only
    ExchangeArray AirExchRate{};        // 1/h
    PerCompartment<double> MassTransCoef{};  // m/h
    PhaseArray PhaseDensity{};          // kg/m3
    CompartmentRoomArray BulkDensity{}; // kg/m3
    RoomPhaseArray PhaseVolFract{};
    double RoomTemp = 0;                // degrees C
    // The house dialog's "Negligible" boxes: film of surface k (0 soft,
    // 1 hard, 2 wallboard) of room r at 3r + k; dust of surface k (0 soft,
    // 1 hard) of room r at 2r + k. A ticked box makes the volume exactly
    // NegligibleValue.
    std::array<bool, 3 * RoomSlots> SurfaceNegligible{};
    std::array<bool, 2 * RoomSlots> DustNegligible{};

    // ---- Condition inputs ----
    CompartmentRoomArray InitConc{};    // ng/m3, compartments 1..4
    double OutdoorConc = 0;             // ng/m3
    CompartmentRoomArray EmisType{};    // EmissionType stored as 1.0, 2.0, 3.0
    CompartmentRoomArray EmisRate{};    // g/h
    CompartmentRoomArray EmisStart{};   // h
    CompartmentRoomArray EmisEnd{};     // h
    bool HasWaterUse = false;
    float WaterUseTransferEff = 0;      // %
    float WaterUseStart = 0;            // h
    float WaterUseDuration = 0;         // min
    float WaterUseConc = 0;             // mg/L
    float WaterUseVolume = 0;           // L
    float TimeStep = 0;                 // h
    float TotalTime = 0;                // h
    float StepCount = 0;

    // ---- Run control and progress ----
    bool CalcIdle = true;
    bool StopRequested = false;
    float CurrentTime = 0;              // h
    float TotalTime_d = 0;              // d
    std::int16_t PrintCount = 0;

    // ---- User-interface state and program texts ----
    std::string ProgTitle, ExpandedName, ProgDesc, VersionText, NoticeText, ReleaseText;
    std::string DegreeSign, SuperscriptThree, SuperscriptTwo, MicroSign;
    std::array<std::string, ExchangeCount> CompartmentName{};
    std::string SimName, SimComments;
    std::string DatabasePath;
    std::uint8_t DbOperation = 0;
    std::string HelpTopicKey;
    // Empty until start-up gives it a value.
    std::optional<bool> TakeOriginals;
    bool RestoreOriginals = false;
    bool PrinterChosen = false;
    std::uint8_t ResultRoomIdx = 0;
    std::int16_t ResultRowCount = 0, ResultRowStep = 0, ResultLineCount = 0;
    // Room and time chosen in the diagram window live in RoomIdx and CurrentTime.
    std::uint8_t RoomIdx = 0;

    // ---- Derived chemical properties ----
    double ChemDataTemp_K = 0;
    double RoomTemp_K = 0;
    double ChemMeltPt_K = 0;
    double ChemFugRatio = 0;
    double ChemSubcooledVP = 0;
    double ChemWatSolMol = 0;
    double ChemKow = 0;
    double ChemKoa = 0;
    double ChemKqa = 0;
    PerCompartment<double> ChemHL_d{};

    // ---- Derived house properties ----
    CompartmentRoomArray CompVolume{};  // m3
    CompartmentRoomArray DustVolume{};  // m3, compartments 2..3

    // ---- Fugacity capacities ----
    PhaseArray PhaseZ{};
    CompartmentRoomArray BulkZ{};
    double WaterZ = 0;
    double OctanolZ = 0;
    double PureZ = 0;
    PerRoom<double> K_SS_Air{}, K_HS_Air{}, K_WB_Air{};
    CompartmentRoomArray CompVZ{};
    PerRoom<double> RoomVZ{};

    // ---- Transport and loss parameters ----
    CompartmentRoomArray DesorbRateConst{};
    ExchangeArray DProcess{};
    ExchangeArray DIntermedia{};
    PerCompartment<double> ReactRateConst{};
    CompartmentRoomArray DReact{};
    CompartmentRoomArray DTotal{};
    PerRoom<double> DAdvectTotal{};
    ExchangeArray EquivFlow{};
    ExchangeArray HalfTime_h{};
    ExchangeArray HalfTime_d{};

    // ---- Time constants ----
    CompartmentRoomArray CharactTime{};
    double MaxTimeStep = 0;

    // ---- Emission schedule of the coming step ----
    CompartmentRoomArray StepEmisRate{};
    CompartmentRoomArray StepEmis_g{};
    double StepWaterEmisRate = 0;
    double StepWaterEmis_g = 0;
    float WaterUseConc_mol = 0;
    float WaterUseEnd = 0;
    float WaterUseFlow = 0;
    double WaterUseEmisRate = 0;

    // ---- State of a run ----
    CompartmentRoomArray Fugacity{};
    CompartmentRoomArray ReportedFugacity{};
    double OutdoorConc_mol = 0;
    double OutdoorFugacity = 0;
    double ACFugacity = 0;
    double ACInflowSum = 0;
    double ACOutflowDSum = 0;
    float WaterFugacity = 0;

    // ---- Amounts and concentrations ----
    CompartmentRoomArray UncappedAmount_mol{};
    CompartmentRoomArray SorbedAmount_mol{};
    CompartmentRoomArray SorbedAmount_g{};
    CompartmentRoomArray PureAmount_mol{};
    CompartmentRoomArray PureAmount_g{};
    CompartmentRoomArray TotalAmount_mol{};
    CompartmentRoomArray TotalAmount_g{};
    CompartmentRoomArray Conc_mol{};
    CompartmentRoomArray Conc_g{};
    CompartmentRoomArray AmountPerArea_mol{};
    CompartmentRoomArray AmountPerArea_g{};
    double ACConc_mol = 0, ACConc_g = 0;
    float WaterConc_mol = 0, WaterConc_g = 0;

    // ---- Fluxes ----
    ExchangeArray Flux_mol{};
    ExchangeArray Flux_g{};
    CompartmentRoomArray ReactLoss_mol{};
    CompartmentRoomArray ReactLoss_g{};

    // ---- Running sums and mass balance (g) ----
    CompartmentRoomArray InitialMass{};
    PerRoom<double> RoomInitialMass{};
    PerRoom<double> RoomMassEmitted{};
    PerRoom<double> RoomMassAdvectedIn{};
    PerRoom<double> RoomMassAdvectedOut{};
    CompartmentRoomArray MassDegraded{};
    PerRoom<double> RoomMassDegraded{};
    PerRoom<double> RoomMassInSystem{};
    double HouseInitialMass = 0, HouseMassEmitted = 0, HouseMassAdvectedIn = 0;
    double HouseMassAdvectedOut = 0, HouseMassDegraded = 0, HouseMassInSystem = 0;
    double TotalInputs = 0;
    double TotalOutputs = 0;
};

}  // namespace dwello
