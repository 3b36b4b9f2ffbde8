// Replication from a listen server to two clients: opening copies with their roles, values and their
// notifications, conditions, references, components and the end of copies.

#include "NetTestFixture.h"

using NetReplication = FNetTest;

TEST_F(NetReplication, SpawnedActorOpensOnEveryClientWithItsRoles)
{
    StartGame();
    struct FCase
    {
        const char* Name;
        bool bOwnedByClient0;
        bool bAutonomous;
        ENetRole ServerRemoteRole;
        ENetRole Client0Role;
        ENetRole Client1Role;
    };
    // In the last case the server holds one remote role, but only the owning client sees it:
    // client 0 gets ROLE_AutonomousProxy, while client 1 gets ROLE_SimulatedProxy. Owning the
    // actor is not enough by itself, as the second case shows.
    const FCase Cases[] = {
        {"unowned", false, false, ROLE_SimulatedProxy, ROLE_SimulatedProxy, ROLE_SimulatedProxy},
        {"owned", true, false, ROLE_SimulatedProxy, ROLE_SimulatedProxy, ROLE_SimulatedProxy},
        {"owned autonomous", true, true, ROLE_AutonomousProxy, ROLE_AutonomousProxy, ROLE_SimulatedProxy},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        ANetTestActor* Actor = SpawnOnServer(Case.bOwnedByClient0 ? ServerControllerOf(0) : nullptr);
        Actor->SetAutonomousProxy(Case.bAutonomous);
        Net->Step();

        EXPECT_EQ(Actor->GetLocalRole(), ROLE_Authority);
        EXPECT_EQ(Actor->GetRemoteRole(), Case.ServerRemoteRole);
        const ENetRole Expected[] = {Case.Client0Role, Case.Client1Role};
        for (int32 Client = 0; Client < 2; ++Client)
        {
            ANetTestActor* Copy = CopyOn(Client, Actor);
            ASSERT_NE(Copy, nullptr) << "client " << Client;
            EXPECT_NE(Copy, Actor);
            EXPECT_EQ(Copy->GetWorld(), Net->Client(Client).World());
            EXPECT_EQ(Copy->GetLocalRole(), Expected[Client]) << "client " << Client;
            EXPECT_EQ(Copy->GetRemoteRole(), ROLE_Authority) << "client " << Client;
            EXPECT_FALSE(Copy->HasAuthority());
            EXPECT_EQ(Copy->GetName(), Actor->GetName());
            EXPECT_TRUE(Copy->GetActorLocation().Equals(FVector(10.0f, 0.0f, 5.0f)));
        }
        // The owner is mapped where the client has it: the owning client has its controller, the other not.
        EXPECT_EQ(CopyOn(0, Actor)->GetOwner(),
                  Case.bOwnedByClient0 ? static_cast<AActor*>(Net->Client(0).PlayerController()) : nullptr);
        EXPECT_EQ(CopyOn(1, Actor)->GetOwner(), nullptr);
        // The connection follows from the owner: an unowned actor has none on either side, and an
        // owned one leads to its owner's connection.
        EXPECT_EQ(Actor->GetNetConnection(),
                  Case.bOwnedByClient0 ? Net->Server().NetDriver()->ClientConnections[0] : nullptr);
        EXPECT_EQ(CopyOn(0, Actor)->GetNetConnection(),
                  Case.bOwnedByClient0 ? Net->Client(0).ServerConnection() : nullptr);
    }
}

TEST_F(NetReplication, NetModesFollowTheDrivers)
{
    StartGame();
    EXPECT_EQ(Net->Server().GetNetMode(), NM_ListenServer);
    EXPECT_EQ(Net->Client(0).GetNetMode(), NM_Client);
    EXPECT_EQ(Net->Client(1).GetNetMode(), NM_Client);
    // World() is the fixture's own world, which is neither the server's nor a client's and so
    // stays standalone.
    EXPECT_EQ(World()->GetNetMode(), NM_Standalone);
    // A client world has no game mode: the rules run on the server only.
    EXPECT_EQ(Net->Client(0).World()->GetAuthGameMode(), nullptr);
    EXPECT_NE(ServerWorld()->GetAuthGameMode<ANetTestGameMode>(), nullptr);
}

TEST_F(NetReplication, NotificationRunsAfterTheValuesAndBeforeBeginPlay)
{
    StartGame();
    ANetTestActor* Actor = SpawnOnServer();
    Actor->Health = 42;
    Actor->Score = 5;
    Net->Step();

    ANetTestActor* Copy = CopyOn(0, Actor);
    ASSERT_NE(Copy, nullptr);
    // Components are initialized while Score is still 0. Then the values are written, and
    // OnRep_Score runs with the old value 0; Health=42 in that entry shows that the other value is
    // already in place. BeginPlay comes last and sees Score 5.
    EXPECT_EQ(U8Log(Copy->Log), (std::vector<std::string>{"PostInitializeComponents Score=0",
                                                           "OnRep_Score 0->5 Health=42", "BeginPlay Score=5"}));

    Copy->Log.Empty();
    // Score is assigned before Health, yet the notification must already report 43: both travel in
    // the same step, and the order of assignment does not matter.
    Actor->Score = 7;
    Actor->Health = 43;
    Net->Step();
    EXPECT_EQ(U8Log(Copy->Log), (std::vector<std::string>{"OnRep_Score 5->7 Health=43"}));

    // A change of another value only: no notification; no change at all: nothing.
    Copy->Log.Empty();
    Actor->Health = 44;
    // The first step carries Health 44; the second has nothing new to send and must leave the log
    // alone.
    Net->Step();
    Net->Step();
    EXPECT_TRUE(Copy->Log.IsEmpty());
    EXPECT_EQ(Copy->Health, 44);
    // The server never gets the notification from replication.
    EXPECT_EQ(Without(Actor->Log, TEXT("OnRep")).Num(), Actor->Log.Num());
}

TEST_F(NetReplication, AValueTheClientAlreadyHoldsNotifiesOnlyWhenAskedAlways)
{
    StartGame(1);
    ANetTestActor* Actor = SpawnOnServer();
    Net->Step();
    ANetTestActor* Copy = CopyOn(0, Actor);
    ASSERT_NE(Copy, nullptr);
    // The client stores the values first (as a prediction); the server then sends the same values.
    Copy->Score = 6;
    Copy->Alarm = 6;
    Copy->Log.Empty();
    Actor->Score = 6;
    Actor->Alarm = 6;
    Net->Step();
    // Both members receive 6 while already holding 6. OnRep_Score is skipped because nothing
    // changed for the client, whereas OnRep_Alarm runs even so.
    EXPECT_EQ(U8Log(Copy->Log), (std::vector<std::string>{"OnRep_Alarm 6"}));
}

TEST_F(NetReplication, ValuesEqualToTheDefaultsAreNotSent)
{
    StartGame();
    ANetTestActor* Actor = SpawnOnServer();
    Net->Step();
    ANetTestActor* Copy = CopyOn(0, Actor);
    ASSERT_NE(Copy, nullptr);
    // There is no OnRep entry between the two, since Score still has its default of 0 and nothing
    // is sent for it.
    EXPECT_EQ(U8Log(Copy->Log), (std::vector<std::string>{"PostInitializeComponents Score=0", "BeginPlay Score=0"}));

    // A client's own write stays until the server's value changes again.
    Copy->Health = 1;
    // The server's Health is still 100, so it has no change to send and does not know that the
    // client wrote 1. Only the change to 2 below overwrites it.
    Net->Step();
    EXPECT_EQ(Copy->Health, 1);
    Actor->Health = 2;
    Net->Step();
    EXPECT_EQ(Copy->Health, 2);
}

TEST_F(NetReplication, ConditionsChooseWhoGetsAValue)
{
    StartGame();
    ANetTestActor* Actor = SpawnOnServer(ServerControllerOf(0));
    // Three conditions are at work: OwnerSecret goes to the owning client only, PublicNote to the
    // client that does not own the actor, and StartValue only with the opening of a copy.
    Actor->OwnerSecret = TEXT("for the owner");
    Actor->PublicNote = TEXT("for the others");
    Actor->StartValue = 3;
    Net->Step();
    // The copies are open by now, so 4 is never sent and both clients stay at 3.
    Actor->StartValue = 4;
    Net->Step();

    struct FExpected
    {
        const char* OwnerSecret;
        const char* PublicNote;
        int32 StartValue;
    };
    const FExpected Expected[] = {{"for the owner", "", 3}, {"", "for the others", 3}};
    for (int32 Client = 0; Client < 2; ++Client)
    {
        SCOPED_TRACE(Client);
        ANetTestActor* Copy = CopyOn(Client, Actor);
        ASSERT_NE(Copy, nullptr);
        EXPECT_EQ(U8(Copy->OwnerSecret), Expected[Client].OwnerSecret);
        EXPECT_EQ(U8(Copy->PublicNote), Expected[Client].PublicNote);
        EXPECT_EQ(Copy->StartValue, Expected[Client].StartValue);
    }

    // When the actor changes hands the values follow the new owner.
    Actor->SetOwner(ServerControllerOf(1));
    Actor->OwnerSecret = TEXT("new secret");
    Net->Step();
    EXPECT_EQ(U8(CopyOn(1, Actor)->OwnerSecret), "new secret");
    // The former owner is not sent the new text, but what it received before is not taken back.
    EXPECT_EQ(U8(CopyOn(0, Actor)->OwnerSecret), "for the owner");
}

TEST_F(NetReplication, ValuesAreCopiedExactly)
{
    StartGame(1);
    ANetTestActor* Actor = SpawnOnServer();
    // Printed with six significant digits this would be 0.1, and the exact comparison below would
    // fail. The 1.0f / 3.0f in Target is another value that a short decimal form cannot hold.
    Actor->Speed = 0.1f + 1e-7f;
    Actor->Target = FVector(-1.5f, 3.25e6f, 1.0f / 3.0f);
    // Quotes, commas and parentheses could end a value early if a text form left them unescaped,
    // and the accented letters have to survive the encoding in both directions.
    Actor->PublicNote = TEXT("quote \" comma , paren ) and ünïcode");
    Actor->bShieldUp = true;
    Actor->Tag = FName(TEXT("Leader"));
    Net->Step();
    ANetTestActor* Copy = CopyOn(0, Actor);
    ASSERT_NE(Copy, nullptr);
    EXPECT_EQ(Copy->Speed, Actor->Speed);
    EXPECT_EQ(Copy->Target.X, Actor->Target.X);
    EXPECT_EQ(Copy->Target.Y, Actor->Target.Y);
    EXPECT_EQ(Copy->Target.Z, Actor->Target.Z);
    EXPECT_EQ(U8(Copy->PublicNote), U8(Actor->PublicNote));
    EXPECT_TRUE(Copy->bShieldUp);
    EXPECT_TRUE(Copy->Log.Contains(TEXT("OnRep_ShieldUp 1")));
    EXPECT_EQ(Copy->Tag, FName(TEXT("Leader")));

    // A change of letter case is a change.
    Actor->PublicNote = TEXT("case");
    Net->Step();
    // "case" has to go out in a step of its own first; otherwise the server would only ever send
    // "CASE" and no change of case would be tested.
    Actor->PublicNote = TEXT("CASE");
    Net->Step();
    // Compared through U8, since FString's own == ignores case and would accept "case" here.
    EXPECT_EQ(U8(Copy->PublicNote), "CASE");

    // Back to an empty string.
    Actor->PublicNote.Empty();
    Net->Step();
    EXPECT_TRUE(Copy->PublicNote.IsEmpty());
}

TEST_F(NetReplication, ReferencesPointAtTheCopiesOfEachMachine)
{
    StartGame();
    ANetTestActor* First = SpawnOnServer();
    ANetTestActor* Second = SpawnOnServer();
    // First refers to an actor spawned after it: the referenced actor is opened first.
    First->Partner = Second;
    // The two refer to each other, so no opening order has both partners ready in time. Whichever
    // copy opens first needs its reference filled in once the other exists.
    Second->Partner = First;
    Net->Step();
    for (int32 Client = 0; Client < 2; ++Client)
    {
        SCOPED_TRACE(Client);
        ANetTestActor* FirstCopy = CopyOn(Client, First);
        ANetTestActor* SecondCopy = CopyOn(Client, Second);
        ASSERT_NE(FirstCopy, nullptr);
        ASSERT_NE(SecondCopy, nullptr);
        EXPECT_EQ(FirstCopy->Partner, SecondCopy);
        EXPECT_EQ(SecondCopy->Partner, FirstCopy);
    }

    // A reference to an actor the client cannot have (not replicated) arrives as none.
    ANetTestActor* ServerOnly = SpawnOnServer();
    ServerOnly->SetReplicates(false);
    First->Partner = ServerOnly;
    Net->Step();
    EXPECT_EQ(CopyOn(0, First)->Partner, nullptr);
    EXPECT_EQ(CopyOn(0, ServerOnly), nullptr);

    // A partner destroyed on the server: the reference is cleared on the copy too.
    First->Partner = Second;
    Net->Step();
    // Seeing the partner set first matters: the reference was null just before, so the null
    // expected after Destroy would otherwise prove nothing.
    EXPECT_EQ(CopyOn(0, First)->Partner, CopyOn(0, Second));
    Second->Destroy();
    Net->Step();
    EXPECT_EQ(CopyOn(0, First)->Partner, nullptr);
}

TEST_F(NetReplication, ReplicatedComponentsCarryTheirValues)
{
    StartGame(1);
    ANetTestActor* Actor = SpawnOnServer();
    Actor->Gadget->Charge = 3;
    Net->Step();
    ANetTestActor* Copy = CopyOn(0, Actor);
    ASSERT_NE(Copy, nullptr);
    EXPECT_EQ(Copy->Gadget->Charge, 3);
    // The component keeps its own log and gets its own notification, once, when the copy opens
    // with 3 in place.
    EXPECT_EQ(U8Log(Copy->Gadget->Log), (std::vector<std::string>{"OnRep_Charge 3"}));
    Actor->Gadget->Charge = 8;
    Net->Step();
    EXPECT_EQ(Copy->Gadget->Charge, 8);
}

TEST_F(NetReplication, DestroyOnTheServerClosesTheCopies)
{
    StartGame();
    ANetTestActor* Actor = SpawnOnServer();
    Net->Step();
    const TWeakObjectPtr<ANetTestActor> Copies[] = {CopyOn(0, Actor), CopyOn(1, Actor)};
    ASSERT_TRUE(Copies[0].IsValid());
    ASSERT_TRUE(Copies[1].IsValid());

    // The id must be read while the actor still exists; it is used at the end to ask the client's
    // driver, when there is no actor left to ask about. Zero would mean that no id was given.
    const uint32 Id = Net->Server().NetDriver()->GetNetGUID(Actor);
    ASSERT_NE(Id, 0u);
    EXPECT_TRUE(Actor->Destroy());
    // Destroy acts on the server at once, but a client hears of it only in the next step.
    EXPECT_TRUE(Copies[0].IsValid());
    Net->Step();
    for (const TWeakObjectPtr<ANetTestActor>& Copy : Copies)
    {
        EXPECT_FALSE(Copy.IsValid());
    }
    Net->Step();
    EXPECT_EQ(Net->Client(0).World()->GetNetDriver()->GetActorFromNetGUID(Id), nullptr);
}

TEST_F(NetReplication, ClientCannotDestroyACopyOfAServerActor)
{
    StartGame(1);
    ANetTestActor* Actor = SpawnOnServer(ServerControllerOf(0));
    Net->Step();
    ANetTestActor* Copy = CopyOn(0, Actor);
    ASSERT_NE(Copy, nullptr);

    // The client owns this actor, and Destroy is still refused: that takes authority, which
    // ownership does not give.
    EXPECT_FALSE(Copy->Destroy());
    EXPECT_FALSE(Copy->IsPendingKillPending());
    Actor->Score = 9;
    Net->Step();
    EXPECT_EQ(Copy->Score, 9);

    // What the client spawns itself is its own: it has authority and may destroy it.
    ANetTestActor* Own = Net->Client(0).World()->SpawnActor<ANetTestActor>();
    ASSERT_NE(Own, nullptr);
    EXPECT_TRUE(Own->HasAuthority());
    EXPECT_TRUE(Own->Destroy());
}

TEST_F(NetReplication, OwnerOnlyActorsReachOnlyTheirOwner)
{
    StartGame();
    // Each client has its own controller; the other client never gets a copy of it.
    EXPECT_NE(Net->Client(0).FindCopy(ServerControllerOf(0)), nullptr);
    EXPECT_EQ(Net->Client(1).FindCopy(ServerControllerOf(0)), nullptr);
    EXPECT_EQ(Net->Client(0).FindCopy(ServerControllerOf(1)), nullptr);

    struct FCase
    {
        bool bOnlyRelevantToOwner;
        bool bAlwaysRelevant;
        // Client 1 is the owner in these cases, so bOnOwner is checked on client 1 and bOnOther on
        // client 0.
        bool bOnOwner;
        bool bOnOther;
    };
    const FCase Cases[] = {
        {true, false, true, false},
        // Only-to-the-owner wins over always-relevant.
        {true, true, true, false},
        {false, true, true, true},
        {false, false, true, true},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(testing::Message() << Case.bOnlyRelevantToOwner << Case.bAlwaysRelevant);
        ANetTestActor* Actor = SpawnOnServer(ServerControllerOf(1));
        Actor->bOnlyRelevantToOwner = Case.bOnlyRelevantToOwner;
        Actor->bAlwaysRelevant = Case.bAlwaysRelevant;
        Net->Step();
        EXPECT_EQ(CopyOn(1, Actor) != nullptr, Case.bOnOwner);
        EXPECT_EQ(CopyOn(0, Actor) != nullptr, Case.bOnOther);
    }

    // An owner-only actor that changes hands leaves its old owner and reaches the new one.
    ANetTestActor* Moving = SpawnOnServer(ServerControllerOf(1));
    Moving->bOnlyRelevantToOwner = true;
    Net->Step();
    const TWeakObjectPtr<ANetTestActor> OldCopy = CopyOn(1, Moving);
    ASSERT_TRUE(OldCopy.IsValid());
    Moving->SetOwner(ServerControllerOf(0));
    Net->Step();
    EXPECT_FALSE(OldCopy.IsValid());
    EXPECT_NE(CopyOn(0, Moving), nullptr);
}

TEST_F(NetReplication, MovementFollowsTheServerOnlyWhenReplicated)
{
    StartGame(1);
    struct FCase
    {
        bool bReplicateMovement;
        FVector ExpectedOnClient;
    };
    // The server's actor moves from (10, 0, 5) to (30, -4, 2) in both cases. Without movement
    // replication the copy stays at the spot where it opened.
    const FCase Cases[] = {{true, FVector(30.0f, -4.0f, 2.0f)}, {false, FVector(10.0f, 0.0f, 5.0f)}};
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.bReplicateMovement);
        ANetTestActor* Actor = SpawnOnServer();
        Actor->bReplicateMovement = Case.bReplicateMovement;
        Net->Step();
        ASSERT_NE(CopyOn(0, Actor), nullptr);
        // The copy starts where the server's actor was when it opened.
        EXPECT_TRUE(CopyOn(0, Actor)->GetActorLocation().Equals(FVector(10.0f, 0.0f, 5.0f)));
        Actor->SetActorLocation(FVector(30.0f, -4.0f, 2.0f));
        Net->Step();
        EXPECT_TRUE(CopyOn(0, Actor)->GetActorLocation().Equals(Case.ExpectedOnClient));
    }
}

TEST_F(NetReplication, PlacedActorsArePairedByName)
{
    Maps.AddMap(TEXT("/Game/Maps/Placed"),
                [](UWorld& MapWorld)
                {
                    FActorSpawnParameters Parameters;
                    // The fixed name is what pairs the actors. Server and client each build the
                    // map for themselves and so each have a PlacedBeacon of their own, which
                    // bNetStartup marks as part of the map.
                    Parameters.Name = FName(TEXT("PlacedBeacon"));
                    MapWorld.SpawnActor<ANetTestActor>(Parameters)->bNetStartup = true;
                },
                ANetTestGameMode::StaticClass());
    FString Error;
    ASSERT_TRUE(Net->StartServer(TEXT("/Game/Maps/Placed"), Error)) << U8(Error);
    ASSERT_TRUE(Net->AddClient(Error)) << U8(Error);
    ASSERT_TRUE(Net->StepUntilClientsJoined());

    // Looks the actor up by name in a world's own level, without network ids, so that comparing it
    // with CopyOn below is an independent check.
    const auto FindPlaced = [](UWorld* InWorld)
    {
        return FindObject<ANetTestActor>(InWorld->PersistentLevel, TEXT("PlacedBeacon"));
    };
    ANetTestActor* Placed = FindPlaced(ServerWorld());
    ANetTestActor* ClientPlaced = FindPlaced(Net->Client(0).World());
    ASSERT_NE(Placed, nullptr);
    ASSERT_NE(ClientPlaced, nullptr);
    // The client's own placed actor is the copy: nothing else of its class was made.
    EXPECT_EQ(CopyOn(0, Placed), ClientPlaced);
    int32 CopiesOnClient = 0;
    // If the pairing failed, the client would have two: the one from its map and a copy opened for
    // the server's.
    for (TActorIterator<ANetTestActor> It(Net->Client(0).World()); It; ++It)
    {
        ++CopiesOnClient;
    }
    EXPECT_EQ(CopiesOnClient, 1);
    EXPECT_TRUE(Placed->HasAuthority());
    // The client made this actor itself while loading the map, yet the pairing takes authority
    // away from it. That is why Destroy is refused at the end, unlike for an actor the client
    // spawns during play.
    EXPECT_EQ(ClientPlaced->GetLocalRole(), ROLE_SimulatedProxy);
    EXPECT_EQ(ClientPlaced->GetRemoteRole(), ROLE_Authority);

    Placed->Score = 11;
    Net->Step();
    EXPECT_EQ(ClientPlaced->Score, 11);
    EXPECT_FALSE(ClientPlaced->Destroy());
}
