// How the game's story commands are written in a story script (assets/story/*.story): a short
// name and the parameters given by value alone, in order. docs/writing.md lists them; a command
// left out here is still written by its derived short name with name=value parameters.
#include "engine/narrative/StoryScript.h"

namespace {

using engine::narrative::RegisterScriptForm;
using engine::narrative::ScriptForm;
using engine::narrative::ScriptSlot;

// Passes one command type, its short name and its value-only parameters to the script reader's
// registry. Leaving out the slots registers a command that takes no value by position, such as
// endDay.
void Form(const char* type, const char* shortName, std::initializer_list<ScriptSlot> slots = {}) {
    RegisterScriptForm(type, ScriptForm{shortName, slots});
}

// The lambda runs for its registrations; the bool only gives it a variable to initialise. It runs
// during static initialisation, so RegisterScriptForm must already work then, whatever order the
// translation units are initialised in.
const bool kForms = [] {
    Form("QL_AutoSaveCommand", "autosave", {{"description", {}}});
    Form("QL_ToggleSaveGameCommand", "saving", {{"enableSave", {}}});
    Form("QL_NewspaperCommand", "newspaper", {{"displayMode", {}}});
    Form("QL_BrewingCommand", "brew", {{"brewEventSO", {}}});
    Form("QL_CutInDrinkCommand", "cutin");
    Form("QL_UnlockDrinkCommand", "unlockDrink", {{"drinkToUnlock", {}}, {"description", {}}});
    Form("QL_CustomBranchingCommand", "branch", {{"customBranchSO", {}}});
    // Slot order is the order of the values in a script line: first the cast key, then the amount,
    // then the description. Reordering the slots would change the meaning of lines already
    // written.
    Form("QL_RaiseAffectionCommand", "affection", {{"character", {}}, {"raiseBy", {}}, {"description", {}}});
    Form("QL_ReadAffectionCommand", "readAffection", {{"character", {}}});
    Form("QL_StoryArcFlagCommand", "arc", {{"storyArc", {}}});
    // The slot names are the file entry's keys, "character" and "descriptionKeys", not the members
    // characterToUnlock and unlockedDescriptionKey.
    Form("QL_UnlockCharacterCommand", "introduce", {{"character", {}}, {"descriptionKeys", {}}});
    Form("QL_UnlockGalleryCommand", "gallery", {{"unlockKey", {}}, {"description", {}}});
    Form("QL_UnlockAchievementCommand", "achievement", {{"achievement", {}}});
    // The slot name shares its spelling with the member photoProfieIndex. Names are plain strings
    // here, so the compiler will not notice if one of them is changed alone.
    Form("QL_ChangePhotoProfileCharacterCommand", "profilePhoto", {{"character", {}}, {"photoProfieIndex", {}}});
    Form("QL_PlayAudioCommand", "music", {{"clip", {}}});
    Form("QL_PlayAmbienceCommand", "ambience", {{"clip", {}}});
    Form("QL_PlaySFXCommand", "sfx", {{"clip", {}}});
    Form("QL_PlayFootstepSFXCommand", "footsteps", {{"character", {}}, {"footstepType", {}}});
    Form("QL_EndDay", "endDay");
    Form("QL_EndGame", "endGame");
    Form("QL_ShowEndingNotifCommand", "endingNotice");
    Form("QL_BadEndingCommand", "badEnding");
    Form("QL_CreditFade", "credit", {{"description", {}}});
    Form("QL_CameraZoomCommand", "camera", {{"camera", {}}, {"position", {}}});
    Form("QL_FadeInCommand", "fadeIn", {{"description", {}}});
    Form("QL_FadeOutCommand", "fadeOut", {{"description", {}}});
    Form("QL_FadingCommand", "fading", {{"description", {}}});
    Form("QL_ComicPanelCommand", "comic", {{"comicLayout", {}}});
    // A second short name for the type that "comic" already uses. This slot is the only one here
    // to carry text of its own, "false" for setactiveComicPanel, where the others leave that part
    // empty.
    Form("QL_ComicPanelCommand", "closeComic", {{"setactiveComicPanel", "false"}});
    Form("QL_ComicPanelAnimationCommand", "comicZoom", {{"description", {}}});
    Form("QL_MaintenanceMusicAppCommand", "musicApp", {{"description", {}}});
    Form("QL_ToggleBlockSmartPhoneCommand", "blockPhone", {{"description", {}}});
    Form("QL_RunLastActiveAnimationCommand", "lastPose", {{"description", {}}});
    return true;
}();

}  // namespace
