// Fuel: the tank filled at start, the burn of each thruster, thrusters that cannot afford their burn, and the
// refuelling and burning calls.

#include "VQCraftTestItems.h"
#include "VQTestText.h"
#include "VQTestWorld.h"

using FuelTest = FVQTestWorld;

TEST_F(FuelTest, EachThrusterIsJudgedAgainstTheFuelTheEarlierOnesLeft)
{
    // The rows fix the cost at full power: 10 for the first thruster, 30 for the second and
    // nothing for the free one. With 35 in the tank, the first leaves 25, the second cannot pay 30
    // and is skipped, and the free one still fires. At half power the costs are 5 and 15, so 40
    // becomes 20.
    const struct
    {
        const char* Name;
        float Fuel;
        bool bDisabled;
        float Power;
        const char* Fired;
        float FuelLeft;
    } Cases[] = {
        {"a full tank", 250.0f, false, 1.0f, "N_Thruster_Up_0 N_Thruster_Up_1 N_Thruster_Up_Free", 210.0f},
        {"the last burn takes exactly what is left", 40.0f, false, 1.0f,
         "N_Thruster_Up_0 N_Thruster_Up_1 N_Thruster_Up_Free", 0.0f},
        {"short in the middle of the group", 35.0f, false, 1.0f, "N_Thruster_Up_0 N_Thruster_Up_Free", 25.0f},
        {"only the free thruster on a near-empty tank", 5.0f, false, 1.0f, "N_Thruster_Up_Free", 5.0f},
        {"the burn grows with the power", 40.0f, false, 0.5f, "N_Thruster_Up_0 N_Thruster_Up_1 N_Thruster_Up_Free",
         20.0f},
        {"consumption disabled on an empty tank", 0.0f, true, 1.0f,
         "N_Thruster_Up_0 N_Thruster_Up_1 N_Thruster_Up_Free", 0.0f},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        // Each row gets a pawn of its own, destroyed at the end, so neither fuel nor recorded
        // thrusters carry over to the next row.
        AVQCraftTestFuelPawn* Pawn = Spawn<AVQCraftTestFuelPawn>();
        Pawn->SetRemainingFuel(Case.Fuel);
        Pawn->SetDisableFuelConsumption(Case.bDisabled);
        Pawn->ApplyUpwardsThrusters(Case.Power);
        EXPECT_EQ(U8(Pawn->TakeFired()), Case.Fired);
        EXPECT_FLOAT_EQ(Pawn->GetRemainingFuel(), Case.FuelLeft);
        Pawn->Destroy();
    }
}

TEST_F(FuelTest, TheTankStartsFullAndRefuellingAndBurningStayInBounds)
{
    AVQCraftTestFuelPawn* Pawn = Spawn<AVQCraftTestFuelPawn>();
    EXPECT_EQ(Pawn->GetMaxFuel(), 250.0f);
    EXPECT_EQ(Pawn->GetRemainingFuel(), 250.0f);
    // AddFuel stops at the maximum, so 250 plus 10 stays 250. ConsumeFuel stops at zero, so
    // burning 10 out of 5 leaves 0.
    const struct
    {
        const char* Name;
        float Start;
        bool bAdd;
        float Amount;
        float Expected;
    } Cases[] = {
        {"adding to a full tank", 250.0f, true, 10.0f, 250.0f},
        {"adding below the top", 100.0f, true, 10.0f, 110.0f},
        {"adding a negative amount goes below zero", 5.0f, true, -10.0f, -5.0f},
        {"burning more than is left", 5.0f, false, 10.0f, 0.0f},
        {"burning part", 50.0f, false, 10.0f, 40.0f},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        // One pawn serves all rows, so the level is set again each time and the order of the rows
        // does not matter.
        Pawn->SetRemainingFuel(Case.Start);
        if (Case.bAdd)
        {
            Pawn->AddFuel(Case.Amount);
        }
        else
        {
            Pawn->ConsumeFuel(Case.Amount);
        }
        EXPECT_FLOAT_EQ(Pawn->GetRemainingFuel(), Case.Expected);
    }
}
