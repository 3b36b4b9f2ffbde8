/*
 * Brings up a standalone game in fixed steps: Init creates the game instance, its world context,
 * the viewport and the first local player, then Start has the instance open the start-up map.
 * PreExit takes the instance down before the base class. Start uses the instance unchecked, so it
 * may run only after Init has returned true.
 */
#include "Engine/GameEngine.h"

#include "Engine/GameInstance.h"
#include "Engine/GameViewportClient.h"
#include "Engine/LocalPlayer.h"
#include "Misc/ConfigCacheIni.h"
#include "UObject/Class.h"

DEFINE_LOG_CATEGORY_STATIC(LogGameEngine, Log, All);

UGameEngine::UGameEngine() = default;

UGameEngine::UGameEngine(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

bool UGameEngine::Init(FString& OutError)
{
    if (!Super::Init(OutError))
    {
        return false;
    }

    FString GameInstanceClassName;
    GConfig->GetString(TEXT("/Script/EngineSettings.GameMapsSettings"), TEXT("GameInstanceClass"),
                       GameInstanceClassName, GEngineIni);
    // An empty setting selects UGameInstance itself. A named class must load and derive from
    // UGameInstance, otherwise the result is null and Init fails below.
    GameInstanceClass = GameInstanceClassName.IsEmpty()
        ? UGameInstance::StaticClass()
        : StaticLoadClass(UGameInstance::StaticClass(), nullptr, *GameInstanceClassName, nullptr, LOAD_NoWarn);
    if (GameInstanceClass == nullptr)
    {
        OutError = FString::Printf(TEXT("The configured GameInstanceClass '%s' is not a game instance class"),
                                   *GameInstanceClassName);
        return false;
    }

    GameInstance = NewObject<UGameInstance>(this, GameInstanceClass);
    // Creates the world context that the viewport's Init dereferences a few lines on, so it has to
    // come first.
    GameInstance->InitializeStandalone();
    GameInstance->Init();

    GameViewport = NewObject<UGameViewportClient>(this, GameViewportClientClass);
    // Puts the viewport into the world context, where CreateLocalPlayer looks for it. With the two
    // steps swapped, the player would get a null viewport.
    GameViewport->Init(*GameInstance->GetWorldContext(), GameInstance);

    if (GameInstance->CreateLocalPlayer(0, OutError) == nullptr)
    {
        return false;
    }
    UE_LOG(LogGameEngine, Display, TEXT("Engine %s, game instance %s, local player %s, viewport %s"),
           *GetClass()->GetPathName(), *GameInstance->GetClass()->GetPathName(),
           *GameInstance->GetFirstGamePlayer()->GetClass()->GetPathName(), *GameViewport->GetClass()->GetPathName());
    return true;
}

void UGameEngine::Start()
{
    GameInstance->StartGameInstance();
}

void UGameEngine::PreExit()
{
    // Null if Init stopped before creating the instance.
    if (GameInstance != nullptr)
    {
        GameInstance->Shutdown();
    }
    Super::PreExit();
}
