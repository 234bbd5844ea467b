/*
 * Gathers the mesh renderers under its object once in Awake, then hands them all the same property
 * block in each Update, built from the public fields. RegisterComponentTypes ties those fields to
 * the names a template may use.
 */
#include "game/home/SetWeaponMeshRenderBlock.h"

#include "engine/scene/ComponentTypes.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Material.h"
#include "engine/ui/MeshRenderer.h"

namespace game {

void SetWeaponMeshRenderBlock::Awake() {
    // Clearing first keeps a repeated Awake from listing renderers twice. Renderers added below
    // the object later are not picked up.
    renders.clear();
    if (engine::SceneObject* o = sceneObject())
        for (engine::MeshRenderer* r : o->GetComponentsInChildren<engine::MeshRenderer>(true))
            renders.emplace_back(r);
}

void SetWeaponMeshRenderBlock::Update() {
    // Rebuilt from the fields every time, so a changed value takes effect at the next Update
    // without any change flag.
    engine::MaterialPropertyBlock block;
    block.SetColor("_Color", Color);
    block.SetFloat("_NormalStrength", NormalStrength);
    block.SetFloat("_FresnelPower", FresnelPower);
    block.SetVector("_DissolveDirection", DissolveDirection);
    block.SetFloat("TestMinMax", TestMinMax);
    block.SetFloat("_Min", Min);
    block.SetFloat("_Max", Max);
    block.SetFloat("_Slide", Slide);
    block.SetFloat("_LightSlide", LightSlide);
    block.SetFloat("_LightSlideWidth", LightSlideWidth);
    block.SetColor("_LightSlideColor", LightSlideColor);
    block.SetFloat("_LightSlide2", LightSlide2);
    block.SetFloat("_LightSlideAlpha", LightSlideAlpha);
    // A handle whose renderer is gone yields null and is skipped, so parts of the mesh may
    // disappear while this component lives on.
    for (const auto& handle : renders)
        if (engine::MeshRenderer* r = handle.Get()) r->SetPropertyBlock(block);
}

void SetWeaponMeshRenderBlock::OnDestroy() {
    renders.clear();
}

void SetWeaponMeshRenderBlock::RegisterComponentTypes() {
    engine::ComponentTypes::Register<SetWeaponMeshRenderBlock>(
        "SetWeaponMeshRenderBlock", [](SetWeaponMeshRenderBlock& c, const engine::FieldSet& f) {
            // These are template names, not shader names: a template's "Slide" reaches the shader
            // as "_Slide" through Update.
            f.Read("Color", c.Color);
            f.Read("NormalStrength", c.NormalStrength);
            f.Read("FresnelPower", c.FresnelPower);
            f.Read("DissolveDirection", c.DissolveDirection);
            f.Read("TestMinMax", c.TestMinMax);
            f.Read("Min", c.Min);
            f.Read("Max", c.Max);
            f.Read("Slide", c.Slide);
            f.Read("LightSlide", c.LightSlide);
            f.Read("LightSlideWidth", c.LightSlideWidth);
            f.Read("LightSlideColor", c.LightSlideColor);
            f.Read("LightSlide2", c.LightSlide2);
            f.Read("LightSlideAlpha", c.LightSlideAlpha);
        });
}

}  // namespace game
