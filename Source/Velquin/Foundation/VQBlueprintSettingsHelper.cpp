/*
 * Both getters pass their key to one file-local helper, which reads the game ini and returns an
 * empty string when there is no configuration cache to ask.
 */
#include "Foundation/VQBlueprintSettingsHelper.h"

#include "Misc/ConfigCacheIni.h"

namespace
{
FString ReadProjectSetting(const TCHAR* Key)
{
    FString Value;
    if (GConfig != nullptr)
    {
        GConfig->GetString(TEXT("/Script/EngineSettings.GeneralProjectSettings"), Key, Value, GGameIni);
    }
    return Value;
}
}

FString UVQBlueprintSettingsHelper::GetProjectName()
{
    return ReadProjectSetting(TEXT("ProjectName"));
}

FString UVQBlueprintSettingsHelper::GetProjectVersion()
{
    return ReadProjectSetting(TEXT("ProjectVersion"));
}
