// The scene manager's dialogue box: the camera zooms in beside the player, the cinematic bars come
// in, the speakers' portraits slide up; once the bars are in, the box shows one line per confirm and
// highlights the speaker; after the last line everything goes back and the level is told.
#include "graphics/SceneManager.h"

#include "engine/Camera.h"
#include "engine/EventManager.h"
#include "engine/GameStateManager.h"
#include "engine/ProcessManager.h"
#include "engine/Props.h"
#include "graphics/GraphicsManager.h"

namespace nameSceneManager
{
namespace
{
constexpr float kDialogueZoom = 35.0f;       // camera eye distance while talking
constexpr float kDialogueZoomRate = 3.0f;
constexpr float kDialogueFollowOffsetX = 5.0f; // the camera looks a little right of the player
constexpr float kPortraitX = 20.0f;          // left portrait at -x, right at +x
constexpr float kPortraitShownY = -18.0f;
constexpr float kPortraitRestY = -30.0f;     // below the view
constexpr float kPortraitRiseSpeed = 2.5f;   // proportional, scaled time
constexpr float kPortraitDropSpeed = 5.0f;
constexpr float kDimAlpha = 0.2f;            // the portrait that is not speaking
constexpr float kDimScale = 8.0f;
constexpr float kSpeakerScale = 10.0f;
constexpr float kHighlightSpeed = 10.0f;     // proportional, real time
constexpr float kTextFadeInSpeed = 5.0f;     // proportional, scaled time
constexpr float kTextDropSpeed = 2.0f;
constexpr float kBarsOutScaleY = 85.0f;
constexpr float kUnfreezeDelay = 1.0f;       // seconds

bool IsPortrait(int index)
{
    return index == kPlayerPortrait || index == kVorirodPortrait;
}

void Highlight(namePropsClass::PropsClass* portrait, bool speaking)
{
    const float alpha = speaking ? 1.0f : kDimAlpha;
    const float scale = speaking ? kSpeakerScale : kDimScale;
    gProcessManager.AddObjectTween(alpha, portrait, &portrait->alpha, kHighlightSpeed, false);
    gProcessManager.AddObjectTween(scale, portrait, &portrait->scale.x, kHighlightSpeed, false);
    gProcessManager.AddObjectTween(scale, portrait, &portrait->scale.y, kHighlightSpeed, false);
}

void DropPortrait(namePropsClass::PropsClass* portrait)
{
    gProcessManager.AddObjectTween(kPortraitRestY, portrait, &portrait->position.y, kPortraitDropSpeed, true);
}
}

void SceneManager::StartDialogue(const std::string& section)
{
    if (LeavingState())
        return;
    dialogueActive = true;
    if (Camera::Camera* camera = gGraphicsManager.camera)
    {
        camera->clampToBounds = false;
        savedTargetZoom = camera->targetZoom;
        // A dialogue that follows one whose text is still dropping away keeps the rate from before
        // that one: the current rate is still the dialogue's own.
        if (!dialogueHolds)
            savedZoomRate = camera->zoomRate;
        camera->zoomRate = kDialogueZoomRate;
        camera->targetZoom = kDialogueZoom;
        camera->followOffset.x = kDialogueFollowOffsetX;
    }
    dialogueHolds = true;
    if (const HeroHooks* hero = LevelHero())
        hero->freeze();
    dialog.SelectSection(section);
    ShowCinematicBars(0);
    const DialogSection& chosen = dialog.sections[section];
    leftPortrait = chosen.leftPortrait;
    rightPortrait = chosen.rightPortrait;
    ShowPortrait(leftPortrait, true);
    if (rightPortrait != leftPortrait)
        ShowPortrait(rightPortrait, false);
}

void SceneManager::ShowPortrait(int index, bool leftSide)
{
    if (!IsPortrait(index))
        return;
    namePropsClass::PropsClass* portrait = portraits[index];
    portrait->alpha = kDimAlpha;
    Vector3* scale = portrait->GetScale();
    scale->x = kDimScale;
    scale->y = kDimScale;
    portrait->GetPosition()->x = leftSide ? -kPortraitX : kPortraitX;
    gProcessManager.AddObjectTween(kPortraitShownY, portrait, &portrait->position.y, kPortraitRiseSpeed, true);
}

void SceneManager::OpenDialogueBox()
{
    // A box opened twice must not leave the first handler behind, listening for ever.
    if (dialogueHandlerId != -1)
        gEventManager.RemoveInputHandler(dialogueHandlerId);
    dialogueHandlerId = gEventManager.PushInputHandler([this](void* arg) { NextDialogueLine(arg); });
    dialogueText.visible = true;
    dialogueText.position = Vector3(-13, -17, 0);
    dialogueText.scale = Vector3(2, 2, 0);
    dialogueText.lineLength = 30;
    dialogueText.alpha = 0.0f;
    gProcessManager.AddTween(1.0f, kTextFadeInSpeed, &dialogueText.alpha, true, true);
    NextDialogueLine(nullptr);
}

void SceneManager::NextDialogueLine(void*)
{
    // A removed handler may still be called once, in the next event update: the dialogue is over.
    if (dialogueHandlerId == -1)
        return;
    if (DialogueCovered())
        return;
    if (dialog.currentLine < dialog.endLine)
    {
        const DialogLine& line = dialog.lines[dialog.currentLine];
        dialog.currentLeftSpeaker = line.leftSpeaker;
        dialogueText.SetText(line.text);
        ++dialog.currentLine;
        HighlightSpeaker();
        return;
    }
    gEventManager.RemoveInputHandler(dialogueHandlerId);
    dialogueHandlerId = -1;
    EndDialogue();
}

void SceneManager::HighlightSpeaker()
{
    if (IsPortrait(leftPortrait))
        Highlight(portraits[leftPortrait], dialog.currentLeftSpeaker);
    if (rightPortrait != leftPortrait && IsPortrait(rightPortrait))
        Highlight(portraits[rightPortrait], !dialog.currentLeftSpeaker);
}

void SceneManager::EndDialogue()
{
    dialogueActive = false;
    if (Camera::Camera* camera = gGraphicsManager.camera)
    {
        camera->clampToBounds = true;
        camera->targetZoom = savedTargetZoom;
        camera->followOffset.x = 0.0f;
    }
    gProcessManager.AddTween(kPortraitRestY, kTextDropSpeed, &dialogueText.position.y, true, true,
                             dialogueTextHiddenCallback, nullptr);
    HideCinematicBars();
    for (int index : {leftPortrait, rightPortrait})
        if (IsPortrait(index))
            DropPortrait(portraits[index]);
    // The player moves again a second after the last confirm.
    if (const HeroHooks* hero = LevelHero())
        hero->unfreezeAfter(kUnfreezeDelay);
    gGameStateManager.dialogueFinished = true;
}

void SceneManager::OnDialogueTextHidden(void*)
{
    // A dialogue that started meanwhile keeps its own rate and gives the saved one back at its end.
    if (dialogueActive)
        return;
    ReleaseDialogue();
}

void SceneManager::ReleaseDialogue()
{
    if (Camera::Camera* camera = gGraphicsManager.camera)
        camera->zoomRate = savedZoomRate;
    dialogueText.visible = false;
    dialogueHolds = false;
}

void SceneManager::CloseDialogueNow()
{
    cinematicBar->GetScale()->y = kBarsOutScaleY;
    for (namePropsClass::PropsClass* portrait : portraits)
        portrait->GetPosition()->y = kPortraitRestY;
    // An ended dialogue gave the camera back already, and the level may have moved it since.
    if (dialogueActive)
    {
        if (dialogueHandlerId != -1)
            gEventManager.RemoveInputHandler(dialogueHandlerId);
        dialogueHandlerId = -1;
        if (Camera::Camera* camera = gGraphicsManager.camera)
        {
            camera->clampToBounds = true;
            camera->targetZoom = savedTargetZoom;
            camera->followOffset.x = 0.0f;
        }
        dialogueActive = false;
    }
    ReleaseDialogue();
}
}
