// The battle scene: one 624 x 336 picture composed anew at every step from
// the background, the fighters in their slots (shadow or marker, layers,
// body), the damage numbers and the scene's own flags.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "base/dib_surface.h"
#include "battle/battle.h"
#include "battle/battle_ids.h"
#include "battle/battle_monsters.h"
#include "battle/battle_types.h"
#include "game/battle_fighter_state.h"
#include "game/char_roster.h"
#include "platform/geometry.h"

namespace {

// The foot point of each slot: 0-8 the opponents' side, 9-17 the player's.
constexpr int kSlotPositions[18][2] = {
    {408, 128}, {456, 152}, {504, 176}, {360, 152}, {408, 176}, {456, 200}, {312, 176}, {360, 200}, {408, 224},
    {216, 224}, {264, 248}, {312, 272}, {168, 248}, {216, 272}, {264, 296}, {120, 272}, {168, 296}, {216, 320},
};

// Slots sorted by the height of their foot point, and from left to right where heights match.
// Fighters lower in the picture are drawn later and overlap those behind; a moved foot point needs
// this order checked again.
constexpr int kPainterOrder[18] = {0, 3, 1, 6, 4, 2, 7, 5, 9, 8, 12, 10, 15, 13, 11, 16, 14, 17};

constexpr int kWhite = 255;
constexpr int kDark = 16;
constexpr int kTint = 45;
// Large bodies and their shadows are drawn this many pixels below the usual foot point.
constexpr int kLargeDrop = 48;
constexpr int kBodyWidth = 96;
constexpr int kBodyHeight = 144;
constexpr int kLargeWidth = 288;
constexpr int kLargeHeight = 216;
constexpr int kDigitWidth = 8;
constexpr int kDigitHeight = 16;
constexpr int kWeaponKinds = 6;

// Indexes into FixedSheets, so the order of the names matters.
enum FixedSheet { ShadowSheet, LargeShadowSheet, DigitSheet };

// The geometry holds frame width, frame height, frames per row and rows, in that order; the last
// two multiplied give the number of frames.
void DrawEffectFrame(CDibSurface& target, int frame, int x, int y, const void* sheet, const int32_t geometry[4],
                     const DrawEffect& effect)
{
    // A picture that could not be read, or a frame past its sheet, draws nothing.
    if (!sheet || frame < 0 || frame >= geometry[2] * geometry[3]) return;
    target.DrawSheetFrameEffect(frame, x, y, sheet, geometry[0], geometry[1], geometry[2], effect.Mode,
                                effect.Colour & 0xFF, effect.Param1, effect.Param2, effect.Param3);
}

}  // namespace

int CBattle::GetSceneSlot(int id) const
{
    const int cell = FormationIndex(id);
    const bool side0 = !IsSceneOrGroup(id) && GetSide(id) == 0;
    // Side 0 counts upwards from 9 and the other side is mirrored: cell 2 is slot 11 on side 0 but
    // slot 6 opposite. SlotFighter does the reverse, so the two must change together.
    if (side0) return cell + 9;
    return 8 - cell;
}

void CBattle::GetSlotPosition(int slot, int& x, int& y)
{
    // A slot out of range gives the point 0, 0.
    x = y = 0;
    if (slot < 0 || slot >= 18) return;
    x = kSlotPositions[slot][0];
    y = kSlotPositions[slot][1];
}

int CBattle::SlotFighter(int slot) const
{
    if (slot < 0 || slot >= 18) return -1;
    return slot < 9 ? Formation[1][8 - slot] : Formation[0][slot - 9];
}

int CBattle::TestBattleFlags(int id, int mask) const { return (GetBattleFlags(id) & mask) != 0; }

const int* CBattle::PainterOrder() { return kPainterOrder; }

void CBattle::SetSceneClip(CDibSurface& target) const
{
    // Keeps an eight pixel border of the 624 x 336 picture untouched, and draws the limits in
    // further for a smaller surface.
    target.m_rcClip = {8, 8, std::min(target.Width() - 1, 616), std::min(target.Height() - 1, 328)};
}

void CBattle::ShowBattleBackground()
{
    if (!PictureSurface || !BackgroundSurface) return;
    SetSceneClip(*PictureSurface);
    BackgroundSurface->CopyTo(*PictureSurface, {0, 0});
}

int CBattle::BodyFrameOf(int id)
{
    const FighterState* state = StateOf(id);
    const int pose = state ? state->Pose : 0;
    // A monster's pose is its frame number directly, because its sheet is not divided by weapon.
    if (IsMonsterParticipant(id) || !Roster) return pose;
    // A sheet holds six weapon kinds (kind 6 is the bare hand again); other
    // kinds are drawn with the bare hand's frames.
    int kind = Roster->GetWeaponKind(id);
    if (kind < 0 || kind >= kWeaponKinds) kind = 0;
    // Each weapon kind owns two neighbouring frames: pose 1 with kind 3 is frame 7. Six kinds fill
    // the 6 x 2 sheet that BodySheetOf describes.
    return pose + 2 * kind;
}

// Fills picture id, frame width, frame height, frames per row and rows.
void CBattle::BodySheetOf(int id, int32_t sheet[5]) const
{
    if (IsMonsterParticipant(id)) {
        const MonsterSlot* slot = Monsters.Slot(id);
        if (slot) {
            std::copy(slot->BodySheet, slot->BodySheet + 5, sheet);
            return;
        }
        // A picture id of 0 makes SheetPicture return null, so a monster without a slot draws no
        // body.
        std::fill(sheet, sheet + 5, 0);
        return;
    }
    sheet[0] = Roster && IsRosterIndex(id) ? Roster->GetBattleSpriteId(id) : 0;
    sheet[1] = kBodyWidth;
    sheet[2] = kBodyHeight;
    sheet[3] = 6;
    sheet[4] = 2;
}

const void* CBattle::SheetPicture(int stringId)
{
    return stringId > 0 ? GetCachedPicture(GetPicture(stringId)) : nullptr;
}

void CBattle::DrawParticipant(int id, int x, int y)
{
    if (PictureSurface) DrawParticipantOn(*PictureSurface, id, x, y);
}

void CBattle::DrawParticipantOn(CDibSurface& target, int id, int x, int y)
{
    const ParticipantSprite* sprite = SpriteOf(id);
    const FighterState* state = StateOf(id);
    // Both records are needed: the sprite holds the layers and effects, the state the pose and
    // offsets.
    if (!sprite || !state) return;
    const int flags = GetBattleFlags(id);
    const int lx = sprite->LayerOffset[0];
    const int ly = sprite->LayerOffset[1];
    const int bx = state->BodyOffset[0];
    const int by = state->BodyOffset[1];

    // The first four values of a layer are its sheet geometry and the fifth its current frame. The
    // frame is centred on x and stands on y.
    auto drawLayer = [&](int sheetId, const int32_t layer[5], const DrawEffect& effect) {
        const void* sheet = SheetPicture(sheetId);
        DrawEffectFrame(target, layer[4], x - layer[0] / 2 + lx, y - layer[1] + ly, sheet, layer, effect);
    };

    // From here on the parts are drawn back to front: underlay, shadow or marker, body, overlay.
    if (flags & BattleFlagUnderlay) drawLayer(sprite->UnderlaySheet, sprite->Underlay, sprite->UnderlayEffect);

    const int shadowClass = GetShadowClass(id);
    const bool large = shadowClass == 5 || shadowClass == 7;
    const int w = large ? kLargeWidth : kBodyWidth;
    const int h = large ? kLargeHeight : kBodyHeight;
    const int drop = large ? kLargeDrop : 0;
    const void* shadows = FixedSheets[large ? LargeShadowSheet : ShadowSheet];
    const int perRow = large ? 3 : 5;
    const int shadowFrames = large ? 6 : 5;
    int shadowFrame = -1;
    // The marker takes the place of the shadow, so the two are not drawn together.
    if (flags & BattleFlagMarker) {
        shadowFrame = large ? 2 : 4;
    } else if (flags & BattleFlagShadow) {
        // Shadow frames come in pairs, resting and floating. Class 1 uses 2 and 3 of the small
        // sheet, class 7 uses 3 and 4 of the large one, and the rest use 0 and 1.
        shadowFrame = shadowClass == 1 ? 2 : shadowClass == 7 ? 3 : 0;
        if (flags & BattleFlagFloating) ++shadowFrame;
    }
    if (shadowFrame >= 0 && shadowFrame < shadowFrames && shadows)
        target.DrawSheetFrame(shadowFrame, x - w / 2 + bx, y - h + drop + by, shadows, w, h, perRow);

    if (flags & BattleFlagBody) {
        int32_t body[5];
        BodySheetOf(id, body);
        const void* sheet = SheetPicture(body[0]);
        const int32_t geometry[4] = {body[1], body[2], body[3], body[4]};
        // Lift moves the body but not its shadow, so a raised fighter parts from the ground.
        DrawEffectFrame(target, BodyFrameOf(id), x - body[1] / 2 + bx, y - body[2] + by + state->Lift + drop, sheet,
                        geometry, sprite->BodyEffect);
    }

    if (flags & BattleFlagOverlay) drawLayer(sprite->OverlaySheet, sprite->Overlay, sprite->OverlayEffect);
}

void CBattle::DrawDamageNumber(int id, int x, int y)
{
    if (PictureSurface) DrawDamageNumberOn(*PictureSurface, id, x, y);
}

void CBattle::DrawDamageNumberOn(CDibSurface& target, int id, int x, int y)
{
    const void* digits = FixedSheets[DigitSheet];
    const ParticipantSprite* sprite = SpriteOf(id);
    const FighterState* state = StateOf(id);
    if (!digits || !sprite || !state || !TestBattleFlags(id, BattleFlagDamage)) return;
    const int v = sprite->LastDamage;
    // The digits below have room for three places.
    const int m = std::min(std::abs(v), 999);
    // Negative damage is healing and uses the second row of ten digits.
    const int row = v < 0 ? 10 : 0;
    const int ux = x + sprite->DamageOffset[0];
    // The number follows Lift along with the body.
    const int uy = y + sprite->DamageOffset[1] + state->Lift;
    auto digit = [&](int d, int at) { target.DrawSheetFrame(row + d, at, uy, digits, kDigitWidth, kDigitHeight, 10); };
    if (m >= 100) digit(m / 100, ux - 16);
    // Testing the whole number keeps inner zeros: 305 draws 3, 0 and 5, while 47 draws only two
    // digits. Zero still shows a single 0.
    if (m >= 10) digit((m % 100) / 10, ux - 8);
    digit(m % 10, ux);
}

void CBattle::DrawGroupSprite(CDibSurface& target, int group)
{
    // Group 0 uses the under sprite and any other index the over sprite.
    const GroupSprite& sprite = group == 0 ? UnderGroupSprite : OverGroupSprite;
    const void* sheet = SheetPicture(sprite.Sheet);
    const int32_t geometry[4] = {sprite.FrameWidth, sprite.FrameHeight, sprite.FramesPerRow, sprite.Rows};
    DrawEffectFrame(target, sprite.Frame, sprite.X, sprite.Y, sheet, geometry, Groups[group].Sprite.BodyEffect);
}

void CBattle::DrawBattleScene(CDibSurface* target)
{
    if (!target) return;
    SetSceneClip(*target);
    const platform::RECT scene = {8, 8, 616, 328};
    struct Fill {
        int Bit;
        int Colour;
        bool Overlay;
    };
    constexpr Fill kFills[] = {
        {SceneFlagBlankWhite, kWhite, false}, {SceneFlagBlankDark, kDark, false}, {SceneFlagWhiteFrame, kWhite, true},
        {SceneFlagDarkFrame, kDark, true},    {SceneFlagTintFrame, kTint, true},
    };
    // The first flag set, in table order, takes the whole step: it fills the scene, clears itself
    // and returns before any fighter is drawn. Other flags wait for a later call.
    for (const Fill& fill : kFills) {
        if (!(SceneFlags & fill.Bit)) continue;
        target->FillRect(scene, fill.Colour);
        if (fill.Overlay) DrawSceneOverlay(target);
        SceneFlags &= ~fill.Bit;
        return;
    }
    if (SceneFlags & SceneFlagShowBackground) {
        // The target may be the background itself, which must not be copied onto itself.
        if (BackgroundSurface && target != BackgroundSurface) BackgroundSurface->CopyTo(*target, {0, 0});
        SceneFlags &= ~SceneFlagShowBackground;
    } else if (SceneFlags & SceneFlagWhiteGround) {
        target->FillRect(scene, kWhite);
        SceneFlags &= ~SceneFlagWhiteGround;
    } else if (SceneFlags & SceneFlagDarkGround) {
        // The dark ground flag is not cleared here, unlike the two before it, so it holds from
        // step to step.
        target->FillRect(scene, kDark);
    } else if (BackgroundSurface && target != BackgroundSurface) {
        BackgroundSurface->CopyTo(*target, {0, 0});
    }

    // Drawn between the ground and the fighters, so it lies beneath them.
    if (ActivityMask & kGroupUnderBit) DrawGroupSprite(*target, 0);
    // Every occupied slot in the painter's order, with its foot point.
    auto eachFighter = [this](auto draw) {
        for (int slot : kPainterOrder) {
            const int id = SlotFighter(slot);
            if (id == -1) continue;
            int x = 0;
            int y = 0;
            GetSlotPosition(slot, x, y);
            draw(id, x, y);
        }
    };
    eachFighter([&](int id, int x, int y) {
        switch (GetTypeId(id)) {
        case 1113: DrawMonster1113(*target, id, x, y); break;
        case 1114: DrawMonster1114(*target, id, x, y); break;
        case 1115: DrawMonster1115(*target, id, x, y); break;
        case 1116: DrawMonster1116(*target, id, x, y); break;
        case 1118:
            // This type stands at a fixed point whatever its slot. The foreground picture then
            // covers what has been drawn so far, while fighters later in the order still appear in
            // front of it.
            DrawMonster1118(*target, id, 440, 280);
            if (ForegroundSurface) target->CopyTransparentFrom(*ForegroundSurface, {0, 0});
            break;
        default: DrawParticipantOn(*target, id, x, y); break;
        }
    });
    // A second pass, so that no body drawn later can hide a number.
    eachFighter([&](int id, int x, int y) { DrawDamageNumberOn(*target, id, x, y); });
    DrawSceneOverlay(target);
}
