/*
 * The hook overrides here append their name to one shared log and then call the base class, so a
 * test can compare the engine's call order with a list. Because the entry is written before the
 * base call, hooks that the base triggers come after the hook that caused them. Console commands
 * and input handlers leave no entry: they store their arguments or count in public fields that the
 * tests read. Constructors choose the classes, tick flags and collision that make the engine reach
 * this code. The log outlives a single test, so it has to be cleared between tests.
 */
#include "FrameworkTestClasses.h"

#include "Components/InputComponent.h"
#include "Containers/StringConv.h"

namespace FrameworkTestLog
{
// The vector is a function-local static, built on first use, so it is there whichever source file
// asks first. It is returned by reference: a caller that wants to filter the entries should copy
// them, or it changes the log for everyone.
std::vector<std::string>& Entries()
{
    static std::vector<std::string> Log;
    return Log;
}

void Record(const std::string& Entry)
{
    Entries().push_back(Entry);
}

void Clear()
{
    Entries().clear();
}
}

namespace
{
// Lets the hooks below pass a plain literal without naming the log's namespace. It turns the
// literal into a std::string and forwards it.
void Record(const char* Hook)
{
    FrameworkTestLog::Record(Hook);
}
}

// ---- Game modes ----

AFwRecordingGameMode::AFwRecordingGameMode()
{
    // Subclasses run this constructor too, so the late-start and manual modes also get the
    // recording controller and pawn.
    PlayerControllerClass = AFwRecordingPlayerController::StaticClass();
    DefaultPawnClass = AFwRecordingPawn::StaticClass();
}

void AFwRecordingGameMode::InitGame(const FString& MapName, const FString& Options, FString& ErrorMessage)
{
    Record("InitGame");
    Super::InitGame(MapName, Options, ErrorMessage);
}

APlayerController* AFwRecordingGameMode::Login(UPlayer* NewPlayer, ENetRole InRemoteRole, const FString& Portal,
                                               const FString& Options, const FUniqueNetIdRepl& UniqueId,
                                               FString& ErrorMessage)
{
    // The entry must come before the base call: Super::Login spawns the controller, so recording
    // afterwards would list SpawnPlayerController ahead of Login.
    Record("Login");
    return Super::Login(NewPlayer, InRemoteRole, Portal, Options, UniqueId, ErrorMessage);
}

APlayerController* AFwRecordingGameMode::SpawnPlayerController(ENetRole InRemoteRole, const FString& Options)
{
    Record("SpawnPlayerController");
    return Super::SpawnPlayerController(InRemoteRole, Options);
}

FString AFwRecordingGameMode::InitNewPlayer(APlayerController* NewPlayerController, const FUniqueNetIdRepl& UniqueId,
                                            const FString& Options, const FString& Portal)
{
    Record("InitNewPlayer");
    return Super::InitNewPlayer(NewPlayerController, UniqueId, Options, Portal);
}

void AFwRecordingGameMode::PostLogin(APlayerController* NewPlayer)
{
    Record("PostLogin");
    Super::PostLogin(NewPlayer);
}

void AFwRecordingGameMode::Logout(AController* Exiting)
{
    Record("Logout");
    Super::Logout(Exiting);
}

void AFwRecordingGameMode::HandleStartingNewPlayer_Implementation(APlayerController* NewPlayer)
{
    Record("HandleStartingNewPlayer");
    Super::HandleStartingNewPlayer_Implementation(NewPlayer);
}

void AFwRecordingGameMode::StartPlay()
{
    Record("StartPlay");
    Super::StartPlay();
}

void AFwRecordingGameMode::StartMatch()
{
    Record("StartMatch");
    Super::StartMatch();
}

bool AFwRecordingGameMode::ReadyToStartMatch_Implementation()
{
    // Unlike the other overrides of this class, this one leaves no log entry. While the flag is
    // clear the base check is not asked; once it is set, the base's own conditions still have to
    // hold.
    return bReadyToStart && Super::ReadyToStartMatch_Implementation();
}

void AFwRecordingGameMode::RestartPlayer(AController* NewPlayer)
{
    Record("RestartPlayer");
    Super::RestartPlayer(NewPlayer);
}

AActor* AFwRecordingGameMode::ChoosePlayerStart_Implementation(AController* Player)
{
    Record("ChoosePlayerStart");
    return Super::ChoosePlayerStart_Implementation(Player);
}

UClass* AFwRecordingGameMode::GetDefaultPawnClassForController_Implementation(AController* InController)
{
    // Appears twice for one restart: once when RestartPlayer checks that there is a pawn class,
    // and once when the pawn is spawned.
    Record("GetDefaultPawnClassForController");
    return Super::GetDefaultPawnClassForController_Implementation(InController);
}

APawn* AFwRecordingGameMode::SpawnDefaultPawnFor_Implementation(AController* NewPlayer, AActor* StartSpot)
{
    Record("SpawnDefaultPawnFor");
    return Super::SpawnDefaultPawnFor_Implementation(NewPlayer, StartSpot);
}

void AFwRecordingGameMode::InitStartSpot_Implementation(AActor* StartSpot, AController* NewPlayer)
{
    Record("InitStartSpot");
    Super::InitStartSpot_Implementation(StartSpot, NewPlayer);
}

void AFwRecordingGameMode::FwModeCommand(int32 Value)
{
    ModeCommandValue = Value;
}

void AFwRecordingGameMode::HandleMatchIsWaitingToStart()
{
    Record("HandleMatchIsWaitingToStart");
    Super::HandleMatchIsWaitingToStart();
}

void AFwRecordingGameMode::HandleMatchHasStarted()
{
    Record("HandleMatchHasStarted");
    Super::HandleMatchHasStarted();
}

AFwLateStartGameMode::AFwLateStartGameMode()
{
    // Runs after the base constructor and the member's initial value of true, so this is the value
    // that lasts. The match then waits until a test sets the flag or calls StartMatch.
    bReadyToStart = false;
}

// Super::Tick would reach AGameMode's tick, which asks ReadyToStartMatch and starts the match.
// Going straight to AActor keeps the match waiting even when bReadyToStart is true.
void AFwManualMatchGameMode::Tick(float DeltaSeconds)
{
    // No match polling: the engine's actor tick only.
    AActor::Tick(DeltaSeconds);
}

// ---- Player controller ----

AFwRecordingPlayerController::AFwRecordingPlayerController()
{
    // Decides the class of the controller's CheatManager, which is how the FwCheat and FwShared
    // commands of UFwCheatManager become reachable from the console.
    CheatClass = UFwCheatManager::StaticClass();
}

void AFwRecordingPlayerController::PostInitializeComponents()
{
    Record("Controller:PostInitializeComponents");
    Super::PostInitializeComponents();
}

void AFwRecordingPlayerController::SetPlayer(UPlayer* InPlayer)
{
    Record("Controller:SetPlayer");
    Super::SetPlayer(InPlayer);
}

void AFwRecordingPlayerController::InitInputSystem()
{
    Record("Controller:InitInputSystem");
    Super::InitInputSystem();
}

void AFwRecordingPlayerController::SetupInputComponent()
{
    Record("Controller:SetupInputComponent");
    Super::SetupInputComponent();
}

void AFwRecordingPlayerController::Possess(APawn* PawnToPossess)
{
    Record("Controller:Possess");
    Super::Possess(PawnToPossess);
}

void AFwRecordingPlayerController::BeginPlay()
{
    Record("Controller:BeginPlay");
    Super::BeginPlay();
}

void AFwRecordingPlayerController::PlayerTick(float DeltaTime)
{
    // Counted but not logged, so frames show up in the log through Tick alone.
    ++PlayerTicks;
    Super::PlayerTick(DeltaTime);
}

void AFwRecordingPlayerController::Tick(float DeltaSeconds)
{
    ++Ticks;
    // Adds one entry per tick, so a test that compares the whole log has to strip these first.
    Record("Controller:Tick");
    Super::Tick(DeltaSeconds);
}

void AFwRecordingPlayerController::FwSetValues(bool bFlag, int32 Number, float Amount, const FString& Text)
{
    // All four values are overwritten together, so a test that runs several lines sees only the
    // arguments of the last one.
    bExecFlag = bFlag;
    ExecNumber = Number;
    ExecAmount = Amount;
    ExecText = Text;
}

void AFwRecordingPlayerController::BindTestActions()
{
    // Needs the controller's input component, so call it after SetupInputComponent has run.
    // BindAction returns a reference to the stored binding, which is why the pause flag can be set
    // on the result; the FwNormal binding keeps the default and stays silent during a pause.
    InputComponent->BindAction(TEXT("FwAlways"), IE_Pressed, this, &AFwRecordingPlayerController::OnAlwaysAction)
        .bExecuteWhenPaused = true;
    InputComponent->BindAction(TEXT("FwNormal"), IE_Pressed, this, &AFwRecordingPlayerController::OnNormalAction);
}

// ---- Pawns ----

AFwRecordingPawn::AFwRecordingPawn()
{
    // Must be set in the constructor: the tick function is registered from it later, and without
    // it Pawn:Tick would not be logged.
    PrimaryActorTick.bCanEverTick = true;
    // An actor's transform is that of its root component, so without this the pawn could not be
    // placed at a start or moved by a test.
    SceneRoot = CreateDefaultSubobject<USceneComponent>(TEXT("SceneRoot"));
    RootComponent = SceneRoot;
}

void AFwRecordingPawn::PossessedBy(AController* NewController)
{
    Record("Pawn:PossessedBy");
    Super::PossessedBy(NewController);
}

void AFwRecordingPawn::UnPossessed()
{
    Record("Pawn:UnPossessed");
    Super::UnPossessed();
}

void AFwRecordingPawn::Restart()
{
    Record("Pawn:Restart");
    Super::Restart();
}

void AFwRecordingPawn::PawnClientRestart()
{
    Record("Pawn:PawnClientRestart");
    Super::PawnClientRestart();
}

void AFwRecordingPawn::SetupPlayerInputComponent(UInputComponent* PlayerInputComponent)
{
    Record("Pawn:SetupPlayerInputComponent");
    Super::SetupPlayerInputComponent(PlayerInputComponent);
    // The same action name is bound by the controller and by AFwTickingActor. Each has its own
    // counter, so a test can tell which of them got a press.
    PlayerInputComponent->BindAction(TEXT("FwNormal"), IE_Pressed, this, &AFwRecordingPawn::OnNormalAction);
}

void AFwRecordingPawn::BeginPlay()
{
    Record("Pawn:BeginPlay");
    Super::BeginPlay();
}

void AFwRecordingPawn::Tick(float DeltaSeconds)
{
    Record("Pawn:Tick");
    Super::Tick(DeltaSeconds);
}

void AFwRecordingPawn::FwPawnCommand(const FString& Word)
{
    PawnCommandWord = Word;
}

UFwRecordingMovementComponent::UFwRecordingMovementComponent()
{
    // A component does not tick by default, and Movement:Tick is logged from its tick.
    PrimaryComponentTick.bCanEverTick = true;
}

void UFwRecordingMovementComponent::TickComponent(float DeltaTime, ELevelTick TickType,
                                                  FActorComponentTickFunction* ThisTickFunction)
{
    Record("Movement:Tick");
    Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
}

AFwMovingPawn::AFwMovingPawn()
{
    // The base constructor has already made the root. A movement component has no transform, so it
    // is not attached to it.
    Movement = CreateDefaultSubobject<UFwRecordingMovementComponent>(TEXT("Movement"));
}

void AFwRecordingPawn::FwShared(int32 Value)
{
    // Stored apart from the cheat manager's field of the same name, so a test can tell which of
    // the two ran the command.
    SharedValue = Value;
}

void UFwCheatManager::FwCheat(float Amount)
{
    CheatAmount = Amount;
}

void UFwCheatManager::FwShared(int32 Value)
{
    SharedValue = Value;
}

AFwBlockingBox::AFwBlockingBox()
{
    Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
    // Extents are half sizes: 50 gives a cube of 100 units, so a box at X 200 spans 150 to 250.
    // The false skips the overlap update, which has no use before the component is in a world.
    Box->SetBoxExtent(FVector(50.0f, 50.0f, 50.0f), false);
    // This profile blocks the visibility channel, which the traces under the cursor use.
    Box->SetCollisionProfileName(FName(TEXT("BlockAll")));
    RootComponent = Box;
}

// ---- Ticking actor ----

AFwTickingActor::AFwTickingActor()
{
    PrimaryActorTick.bCanEverTick = true;
}

void AFwTickingActor::Tick(float DeltaSeconds)
{
    ++Ticks;
    Super::Tick(DeltaSeconds);
}

void AFwTickingActor::BindNormalAction()
{
    // Call EnableInput first, since InputComponent is null until then. On a fresh component this
    // becomes binding 0, the index by which a test can change it.
    InputComponent->BindAction(TEXT("FwNormal"), IE_Pressed, this, &AFwTickingActor::OnNormalAction);
}
