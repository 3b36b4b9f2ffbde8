/*
 * Checks how the module manager loads, finds and unloads modules by name, and in which order it
 * calls them. Small test modules are registered by macro at namespace scope, and their startup,
 * pre-unload and shutdown callbacks append text to one shared event list. A test loads or unloads
 * modules through the manager and compares that list with the expected sequence. The fixture
 * resets the manager and empties the list first, so a test sees just its own events. The death
 * tests cover the registrations and loads that must end the process.
 */
#include "Misc/App.h"
#include "Modules/ModuleManager.h"

#include "StringTestHelpers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// The list is a function-local static, built on first use, so a module callback can write to it
// whatever the order in which globals are constructed.
std::vector<std::string>& Events()
{
    static std::vector<std::string> Storage;
    return Storage;
}

// Records its callbacks as "Startup:<Name>", "PreUnload:<Name>" and "Shutdown:<Name>".
class FRecordingModule : public IModuleInterface
{
public:
    explicit FRecordingModule(const char* InName)
        : Name(InName)
    {
    }

    void StartupModule() override { Events().push_back("Startup:" + Name); }
    void PreUnloadCallback() override { Events().push_back("PreUnload:" + Name); }
    void ShutdownModule() override { Events().push_back("Shutdown:" + Name); }

private:
    std::string Name;
};

class FAlphaModule : public FRecordingModule
{
public:
    FAlphaModule()
        : FRecordingModule("Alpha")
    {
    }
};

class FBetaModule : public FRecordingModule
{
public:
    FBetaModule()
        : FRecordingModule("Beta")
    {
    }
};

// Loads Beta while it starts, so it depends on Beta.
class FGammaModule : public FRecordingModule
{
public:
    FGammaModule()
        : FRecordingModule("Gamma")
    {
    }

    // Beta is loaded before the base class logs, so "Startup:Beta" precedes "Startup:Gamma". The
    // nested load runs while the manager is still in the middle of loading Gamma.
    void StartupModule() override
    {
        FModuleManager::Get().LoadModuleChecked(TEXT("ModuleTestBeta"));
        FRecordingModule::StartupModule();
    }
};

class FStayingModule : public FRecordingModule
{
public:
    FStayingModule()
        : FRecordingModule("Staying")
    {
    }

    // Answering false keeps the module loaded through UnloadModulesAtShutdown. ResetForTesting
    // shuts it down all the same.
    bool SupportsAutomaticShutdown() override { return false; }
};
}

// The second argument is the name the tests load by; the class name plays no part in the lookup.
IMPLEMENT_MODULE(FAlphaModule, ModuleTestAlpha);
IMPLEMENT_MODULE(FBetaModule, ModuleTestBeta);
IMPLEMENT_MODULE(FGammaModule, ModuleTestGamma);
IMPLEMENT_MODULE(FStayingModule, ModuleTestStaying);
IMPLEMENT_GAME_MODULE(FDefaultGameModuleImpl, ModuleTestGameModule);
// The third argument becomes the game name that FApp::GetGameName returns. A program can hold one
// primary game module, since registering a second is fatal.
IMPLEMENT_PRIMARY_GAME_MODULE(FDefaultGameModuleImpl, ModuleTestPrimaryGame, "Velquin");

namespace
{
class ModuleTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The reset must come before the clear, because modules that are still loaded log their
        // shutdown into the list.
        FModuleManager::Get().ResetForTesting();
        Events().clear();
    }

    void TearDown() override { FModuleManager::Get().ResetForTesting(); }
};

TEST_F(ModuleTest, FirstLoadCreatesAndStartsTheModuleLaterLoadsReturnIt)
{
    FModuleManager& Manager = FModuleManager::Get();
    EXPECT_FALSE(Manager.IsModuleLoaded(TEXT("ModuleTestAlpha")));
    EXPECT_EQ(Manager.GetModule(TEXT("ModuleTestAlpha")), nullptr);

    FAlphaModule& First = FModuleManager::LoadModuleChecked<FAlphaModule>(TEXT("ModuleTestAlpha"));
    FAlphaModule& Second = FModuleManager::LoadModuleChecked<FAlphaModule>("ModuleTestAlpha");
    // Lookup ignores case, so this spelling finds the running instance and does not create
    // another.
    IModuleInterface* ByOtherCase = Manager.LoadModule(TEXT("moduletestalpha"));

    EXPECT_EQ(&First, &Second);
    EXPECT_EQ(ByOtherCase, &First);
    EXPECT_EQ(Manager.GetModule(TEXT("ModuleTestAlpha")), &First);
    EXPECT_EQ(&FModuleManager::GetModuleChecked<FAlphaModule>(TEXT("ModuleTestAlpha")), &First);
    EXPECT_TRUE(Manager.IsModuleLoaded(TEXT("ModuleTestAlpha")));
    // Three loads leave a single startup event.
    EXPECT_EQ(Events(), std::vector<std::string>{"Startup:Alpha"});
}

TEST_F(ModuleTest, UnregisteredNameLoadsNothing)
{
    EXPECT_EQ(FModuleManager::Get().LoadModule(TEXT("NoSuchModule")), nullptr);
    EXPECT_FALSE(FModuleManager::Get().IsModuleLoaded(TEXT("NoSuchModule")));
}

TEST_F(ModuleTest, ShutdownRunsInReverseLoadOrder)
{
    FModuleManager& Manager = FModuleManager::Get();
    Manager.LoadModuleChecked(TEXT("ModuleTestAlpha"));
    Manager.LoadModuleChecked(TEXT("ModuleTestStaying"));
    Manager.LoadModuleChecked(TEXT("ModuleTestGamma"));
    // Gamma is the third module asked for, yet Beta starts before it because Gamma's startup loads
    // Beta.
    EXPECT_EQ(Events(), (std::vector<std::string>{"Startup:Alpha", "Startup:Staying", "Startup:Beta", "Startup:Gamma"}));
    Events().clear();

    Manager.UnloadModulesAtShutdown();

    // Unloading takes two passes: the pre-unload callbacks all run before the first shutdown. Both
    // passes go backwards through the startup order, so Gamma is gone before Beta, which it
    // depends on. Staying is passed over and adds no event.
    EXPECT_EQ(Events(), (std::vector<std::string>{"PreUnload:Gamma", "PreUnload:Beta", "PreUnload:Alpha",
                                                  "Shutdown:Gamma", "Shutdown:Beta", "Shutdown:Alpha"}));
    EXPECT_FALSE(Manager.IsModuleLoaded(TEXT("ModuleTestAlpha")));
    EXPECT_FALSE(Manager.IsModuleLoaded(TEXT("ModuleTestBeta")));
    EXPECT_TRUE(Manager.IsModuleLoaded(TEXT("ModuleTestStaying")));
}

TEST_F(ModuleTest, UnloadedModuleIsCreatedAnewOnTheNextLoad)
{
    FModuleManager& Manager = FModuleManager::Get();
    Manager.LoadModuleChecked(TEXT("ModuleTestBeta"));
    EXPECT_TRUE(Manager.UnloadModule(TEXT("ModuleTestBeta")));
    // Nothing is loaded under the name any more, so the call returns false and logs nothing.
    EXPECT_FALSE(Manager.UnloadModule(TEXT("ModuleTestBeta")));
    EXPECT_FALSE(Manager.IsModuleLoaded(TEXT("ModuleTestBeta")));
    Manager.LoadModuleChecked(TEXT("ModuleTestBeta"));

    EXPECT_EQ(Events(), (std::vector<std::string>{"Startup:Beta", "PreUnload:Beta", "Shutdown:Beta", "Startup:Beta"}));
}

TEST_F(ModuleTest, ResetShutsDownEveryModule)
{
    FModuleManager& Manager = FModuleManager::Get();
    Manager.LoadModuleChecked(TEXT("ModuleTestStaying"));
    Manager.LoadModuleChecked(TEXT("ModuleTestAlpha"));
    Events().clear();
    Manager.ResetForTesting();

    // Unlike the unload at shutdown, a reset also takes down the module that refuses automatic
    // shutdown, in the same two reverse passes.
    EXPECT_EQ(Events(), (std::vector<std::string>{"PreUnload:Alpha", "PreUnload:Staying", "Shutdown:Alpha",
                                                  "Shutdown:Staying"}));
    EXPECT_FALSE(Manager.IsModuleLoaded(TEXT("ModuleTestStaying")));
}

TEST_F(ModuleTest, DefaultModulesAnswerTheEngineDefaults)
{
    FDefaultModuleImpl Plain;
    FDefaultGameModuleImpl Game;
    EXPECT_TRUE(Plain.SupportsDynamicReloading());
    EXPECT_TRUE(Plain.SupportsAutomaticShutdown());
    EXPECT_FALSE(Plain.IsGameModule());
    EXPECT_TRUE(Game.SupportsDynamicReloading());
    EXPECT_TRUE(Game.SupportsAutomaticShutdown());
    EXPECT_TRUE(Game.IsGameModule());

    EXPECT_TRUE(FModuleManager::Get().LoadModuleChecked(TEXT("ModuleTestGameModule")).IsGameModule());
}

TEST_F(ModuleTest, PrimaryGameModuleIsRecordedWithTheGameName)
{
    // The name is known from registration alone: SetUp has just reset the manager and nothing has
    // been loaded since.
    EXPECT_EQ(FModuleManager::GetPrimaryGameModuleName(), FName(TEXT("ModuleTestPrimaryGame")));
    EXPECT_EQ(U8(FApp::GetGameName()), "Velquin");
    EXPECT_TRUE(FModuleManager::Get().LoadModuleChecked(FModuleManager::GetPrimaryGameModuleName()).IsGameModule());
}

TEST(ModuleApp, GameNameIsSettable)
{
    EXPECT_EQ(U8(FApp::GetGameName()), "Velquin");
    FApp::SetGameName(TEXT("Other"));
    EXPECT_EQ(U8(FApp::GetGameName()), "Other");
    EXPECT_EQ(U8(FApp::GetProjectName()), "Other");
    // The game name is shared by the whole process, so it is put back for the other tests that
    // expect it.
    FApp::SetGameName(TEXT("Velquin"));
    EXPECT_TRUE(FApp::IsGame());
}

// Has the factory shape that the register calls take: no arguments, and a newly allocated module
// as the result.
IModuleInterface* MakeDuplicate()
{
    return new FDefaultModuleImpl();
}

TEST(ModuleDeathTest, UnregisteredNameIsFatalWhenChecked)
{
    // EXPECT_DEATH runs the call in a child process and matches the text against its error output,
    // so this process carries on unharmed. The unchecked LoadModule returns null for the same
    // name.
    EXPECT_DEATH(FModuleManager::Get().LoadModuleChecked(TEXT("NoSuchModule")), "NoSuchModule");
}

TEST(ModuleDeathTest, TwoModulesWithOneNameAreFatal)
{
    // The name differs from the registered ModuleTestAlpha in case alone, so the clash also shows
    // that registration ignores case.
    EXPECT_DEATH(FModuleManager::RegisterModule(TEXT("moduletestalpha"), &MakeDuplicate), "moduletestalpha");
}

TEST(ModuleDeathTest, SecondPrimaryGameModuleIsFatal)
{
    EXPECT_DEATH(FModuleManager::RegisterPrimaryGameModule(TEXT("ModuleTestSecondGame"), &MakeDuplicate, TEXT("Other")),
                 "ModuleTestSecondGame");
}
}
