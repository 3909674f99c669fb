/*
 * Builds the settings from the per-user store. Each integer read passes the field's default as its
 * fallback. LastDir falls back to an empty string, which the header reads as no folder stored yet.
 */
#include "expiryupdater/logic/UpdaterSettings.h"

#include "platform/profile/RegistryStore.h"

namespace expiryupdater {

UpdaterSettings UpdaterSettings::load(const platform::RegistryStore& store)
{
    // The defaults are set first, so each read below can pass the field's own value as what to use
    // when the store has none.
    UpdaterSettings settings;
    settings.IncludeSub = store.readInt(kKey, "IncludeSub", settings.IncludeSub);
    settings.DoLog = store.readInt(kKey, "DoLog", settings.DoLog);
    settings.AutoRep = store.readInt(kKey, "AutoRep", settings.AutoRep);
    settings.NewDays = store.readInt(kKey, "NewDays", settings.NewDays);
    settings.NewLines = store.readInt(kKey, "NewLines", settings.NewLines);
    settings.LastDir = store.readString(kKey, "LastDir", "");
    return settings;
}

} // namespace expiryupdater
