// The first map's main road, in process: the bundled input file alone flies the craft from the spawn platform
// through the cargo source and the destination to the exit; the player wins with the collect-cargo score, which
// is saved with the progress. And every content map places every actor it names.

#include "Blueprints/InGame/Actors/LevelObjects/Platforms/BP_CargoDestinationPlatform.h"
#include "Blueprints/InGame/Actors/LevelObjects/Platforms/BP_CargoSourcePlatform.h"
#include "Blueprints/MapCollections/BP_MapCollection_Caves.h"
#include "Blueprints/MapCollections/BP_MapCollection_Training.h"
#include "ContentPlayTest.h"
#include "Dom/JsonObject.h"
#include "LevelObjects/VQMapBoundaries.h"
#include "Maps/VQMapManagerSingleton.h"
#include "MatchFlow/VQGameState_CollectCargo.h"
#include "Serialization/JsonReader.h"
#include "Serialization/JsonSerializer.h"

#include <cmath>

namespace
{
class ContentRoadTest : public FContentPlayTest
{
protected:
    // The stored value of the entry of Array in the user file whose Key member is KeyValue; -1 for none.
    int32 StoredNumber(const std::string& File, const TCHAR* Array, const TCHAR* Key, const TCHAR* KeyValue,
                       const TCHAR* Value) const
    {
        TSharedPtr<FJsonObject> Root;
        const TSharedRef<TJsonReader<TCHAR>> Reader =
            TJsonReaderFactory<TCHAR>::Create(FString(ReadUserFile(File).c_str()));
        const TArray<TSharedPtr<FJsonValue>>* Entries = nullptr;
        if (!FJsonSerializer::Deserialize(Reader, Root) || !Root.IsValid() || !Root->TryGetArrayField(Array, Entries))
        {
            return -1;
        }
        for (const TSharedPtr<FJsonValue>& Entry : *Entries)
        {
            const TSharedPtr<FJsonObject> Object = Entry->AsObject();
            FString Found;
            int32 Number = -1;
            if (Object.IsValid() && Object->TryGetStringField(Key, Found) && Found == KeyValue &&
                Object->TryGetNumberField(Value, Number))
            {
                return Number;
            }
        }
        return -1;
    }
};
}

TEST_F(ContentRoadTest, TheBundledInputFliesTheFirstMapToAWinThatIsSaved)
{
    const std::string Input = (Source / "Content" / "Maps" / "Training" / "Training01.input.txt").string();
    ASSERT_EQ(Boot(*(FString(TEXT("-InputScript=")) + FString(Input.c_str())), false), 0);
    // As the program does: the request comes before the first frame, so the script's frames match its run.
    Game()->GotoPlayingState_CollectionMap(GetMutableDefault<UBP_MapCollection_Training_C>(), 0);
    TravelTo(TEXT("/Game/Maps/Training/Training01"));

    ASSERT_TRUE(TickUntil([this] { return GameMode()->GetInGameState() == VQInGameState::Ended; }, 3000))
        << "the match is still " << U8(GameMode()->GetInGameState().ToString()) << ", the player "
        << PlayerState();
    EXPECT_EQ(PlayerState(), "Won");

    // Two units loaded at the source, one delivered, one still on board for the exit.
    const ABP_CargoSourcePlatform_C* Source = FindActor<ABP_CargoSourcePlatform_C>(TEXT("CargoSource"));
    const ABP_CargoDestinationPlatform_C* Destination =
        FindActor<ABP_CargoDestinationPlatform_C>(TEXT("CargoDestination"));
    ASSERT_NE(Source, nullptr);
    ASSERT_NE(Destination, nullptr);
    EXPECT_EQ(Source->GetRemainingCargoAmount(), 0);
    EXPECT_EQ(Destination->GetTotalCargoAmountUnloaded(), 1);
    ASSERT_NE(Craft(), nullptr);
    EXPECT_EQ(Craft()->GetUsedCargoSpace(), 1);
    AVQGameState_CollectCargo* State = World()->GetGameState<AVQGameState_CollectCargo>();
    ASSERT_NE(State, nullptr);
    EXPECT_EQ(State->GetTotalCargoThatHasBeenCollected(), 3);

    // The remaining whole seconds plus 25 for each collected unit, recorded against the collection.
    const int32 Score = GameMode()->GetPlayerTotalScore(Controller());
    EXPECT_EQ(Score, static_cast<int32>(std::floor(State->GetRemainingGameTimeSeconds())) + 3 * 25);
    EXPECT_GT(State->GetRemainingGameTimeSeconds(), 60.0f);
    EXPECT_EQ(StoredNumber("highscores.json", TEXT("highscores"), TEXT("mapfile"), TEXT("Training/Training01"),
                           TEXT("highestscore")),
              Score);
    EXPECT_EQ(StoredNumber("progress.json", TEXT("highestmapindices"), TEXT("mapcollectionname"), TEXT("Training"),
                           TEXT("highestmapindex")),
              1);
}

TEST_F(ContentRoadTest, EveryMapOfTheCollectionsPlacesEveryActorItNames)
{
    BootGame();
    UVQMapManagerSingleton* MapManager = Game()->GetMapManagerSingleton();
    const TArray<UVQMapCollection*> Collections = {GetMutableDefault<UBP_MapCollection_Training_C>(),
                                                   GetMutableDefault<UBP_MapCollection_Caves_C>()};
    for (UVQMapCollection* Collection : Collections)
    {
        for (const FVQMapInfo& Map : Collection->GetMapInfos())
        {
            const std::string Name = U8(Map.MapFile);
            const FString Url = MapManager->GetUrlFromMapInfo(Map);
            Game()->GotoPlayingState_Url(Url);
            TravelTo(Url);

            // The names of the map file's actors, each of which must stand in the level.
            TSharedPtr<FJsonObject> Root;
            const TSharedRef<TJsonReader<TCHAR>> Reader = TJsonReaderFactory<TCHAR>::Create(
                FString(ReadFile(GameDir / "Content" / "Maps" / (Name + ".json")).c_str()));
            ASSERT_TRUE(FJsonSerializer::Deserialize(Reader, Root) && Root.IsValid()) << Name;
            const TArray<TSharedPtr<FJsonValue>>* Actors = nullptr;
            ASSERT_TRUE(Root->TryGetArrayField(TEXT("Actors"), Actors)) << Name;
            EXPECT_GE(Actors->Num(), 8) << Name << " is more than a bare platform";
            for (const TSharedPtr<FJsonValue>& Actor : *Actors)
            {
                const FString ActorName = Actor->AsObject()->GetStringField(TEXT("Name"));
                EXPECT_NE(FindActor<AActor>(*ActorName), nullptr) << Name << ": " << U8(ActorName) << " is missing";
            }
            EXPECT_NE(FindActor<AActor>(TEXT("SpawnPlatform")), nullptr) << Name;
            EXPECT_EQ(CountActors<AVQMapBoundaries>(), 1) << Name;
        }
    }
}
