/*
 * Gives each UI component a template name and, where it has settings, a callback that copies JSON
 * fields into the component. Small helpers cover the shared shapes: enumerations, node paths,
 * graphic settings and padding. Plain members are read in place, while values behind setters pass
 * through a local that is read first and then handed to the setter. In several callbacks the order
 * of the steps matters, because later values are applied on top of earlier ones.
 */
#include "engine/ui/UIComponentTypes.h"

#include "engine/scene/ComponentTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/MeshRenderer.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/WorldText.h"

#include <fmt/format.h>

#include <initializer_list>
#include <string>

namespace engine {
namespace {

// An enumeration written as a number or as one of `names` (in value order).
template <typename E>
void ReadEnum(const FieldSet& f, const std::string& key, E& out,
              std::initializer_list<const char*> names) {
    // A missing key leaves the component's own default in place and is not an error.
    const Json* v = f.Raw(key);
    if (!v) return;
    // An integer is cast straight to the enumeration, bypassing the names.
    if (v->is_number_integer()) {
        out = static_cast<E>(v->get<int>());
        return;
    }
    if (v->is_string()) {
        // The position in the list is the value, so names must follow the enumeration's order,
        // counting from 0 without gaps. For an image type, "Sliced" is second and gives 1.
        // Inserting a name in the middle would shift the meaning of all those after it.
        int i = 0;
        for (const char* n : names) {
            if (v->get<std::string>() == n) {
                out = static_cast<E>(i);
                return;
            }
            ++i;
        }
    }
    // Reached for an unlisted name and for other JSON kinds such as true or 1.5. Matching is
    // case-sensitive, so "sliced" ends here too. The output has not been written at this point.
    f.Fail(fmt::format("field {} has an unknown value", key));
}

// Hands over just the path. Toggle::group, for one, looks its node up when asked, relative to its
// own transform. An empty path counts as not given, so a template cannot use one to clear a
// reference.
void ReadPath(const FieldSet& f, const std::string& key, NodeRef& ref) {
    std::string path;
    f.Read(key, path);
    if (!path.empty()) ref.SetPath(path);
}

// Shared by Image, RawImage and Text, so a field added here becomes available to all three.
void ReadGraphic(Graphic& g, const FieldSet& f) {
    f.Read("color", g.color);
    f.Read("raycastTarget", g.raycastTarget);
    // A graphic drawn with a shader of its own (a mask with a hole) names its material.
    std::string material;
    f.Read("material", material);
    // The material is touched just when a name is given, and then its name alone is replaced.
    if (!material.empty()) g.material().name = material;
}

void ReadPadding(const FieldSet& f, RectOffset& p) {
    std::vector<float> v;
    f.Read("padding", v);
    // An empty array is treated like a missing field and keeps the current padding.
    if (v.empty()) return;
    if (v.size() != 4) {
        f.Fail("field padding must be [left, right, top, bottom]");
        return;
    }
    // The order is left, right, top, bottom, so [10, 10, 5, 8] gives 10 on both sides, 5 above and
    // 8 below.
    p = RectOffset{v[0], v[1], v[2], v[3]};
}

// Shared by the line and grid layouts. The names run row by row from the top, which makes
// "MiddleCenter" value 4.
constexpr std::initializer_list<const char*> Alignments = {
    "UpperLeft",   "UpperCenter", "UpperRight",  "MiddleLeft", "MiddleCenter",
    "MiddleRight", "LowerLeft",   "LowerCenter", "LowerRight"};

}  // namespace

// Each callback receives a component and the fields to load into it. A type registered without a
// callback takes no fields from here.
void UIComponentTypes::RegisterAll() {
    ComponentTypes::Register<RectTransform>("RectTransform",
                                            [](RectTransform& r, const FieldSet& f) {
                                                // Each local starts from the component's current
                                                // value because the setter runs whether or not the
                                                // template has the field. Both anchors are gathered
                                                // before SetAnchors, so they change together.
                                                glm::vec2 v = r.anchorMin();
                                                f.Read("anchorMin", v);
                                                glm::vec2 mx = r.anchorMax();
                                                f.Read("anchorMax", mx);
                                                r.SetAnchors(v, mx);
                                                v = r.pivot();
                                                f.Read("pivot", v);
                                                r.SetPivot(v);
                                                v = r.sizeDelta();
                                                f.Read("sizeDelta", v);
                                                r.SetSizeDelta(v);
                                                // Unlike the values above, this one starts from
                                                // zero, not from the current position. It is applied
                                                // last, after anchors, pivot and size have their
                                                // loaded values.
                                                v = glm::vec2(0.0f);
                                                f.Read("anchoredPosition", v);
                                                r.SetAnchoredPosition(v);
                                            });
    ComponentTypes::Register<Canvas>("Canvas", [](Canvas& c, const FieldSet& f) {
        // "WorldSpace", for example, is third and gives 2.
        ReadEnum(f, "renderMode", c.renderMode,
                 {"ScreenSpaceOverlay", "ScreenSpaceCamera", "WorldSpace"});
        f.Read("planeDistance", c.planeDistance);
        f.Read("sortingLayerName", c.sortingLayerName);
        f.Read("sortingOrder", c.sortingOrder);
        f.Read("overrideSorting", c.overrideSorting);
    });
    ComponentTypes::Register<CanvasScaler>("CanvasScaler", [](CanvasScaler& s, const FieldSet& f) {
        ReadEnum(f, "uiScaleMode", s.uiScaleMode, {"ConstantPixelSize", "ScaleWithScreenSize"});
        f.Read("scaleFactor", s.scaleFactor);
        f.Read("referenceResolution", s.referenceResolution);
        f.Read("matchWidthOrHeight", s.matchWidthOrHeight);
    });
    ComponentTypes::Register<GraphicRaycaster>("GraphicRaycaster");
    ComponentTypes::Register<EventSystem>("EventSystem", [](EventSystem& e, const FieldSet& f) {
        f.Read("pixelDragThreshold", e.pixelDragThreshold);
    });
    ComponentTypes::Register<Image>("Image", [](Image& i, const FieldSet& f) {
        ReadGraphic(i, f);
        std::string sprite;
        f.Read("sprite", sprite);
        // An empty name leaves the image's sprite as it was.
        if (!sprite.empty()) i.SetSpriteName(sprite);
        ReadEnum(f, "type", i.type, {"Simple", "Sliced", "Tiled", "Filled"});
        ReadEnum(f, "fillMethod", i.fillMethod,
                 {"Horizontal", "Vertical", "Radial90", "Radial180", "Radial360"});
        f.Read("fillOrigin", i.fillOrigin);
        // The fill amount sits behind a getter and a setter, so it goes through a local, unlike
        // the plain fields around it.
        float fill = i.fillAmount();
        f.Read("fillAmount", fill);
        i.SetFillAmount(fill);
        f.Read("fillClockwise", i.fillClockwise);
        f.Read("preserveAspect", i.preserveAspect);
    });
    ComponentTypes::Register<RawImage>("RawImage", [](RawImage& i, const FieldSet& f) {
        ReadGraphic(i, f);
        // The last two components are width and height, not the far corner: 0.5, 0, 0.5, 1 covers
        // the right half at full height.
        glm::vec4 uv(i.uvRect.x, i.uvRect.y, i.uvRect.width, i.uvRect.height);
        f.Read("uvRect", uv);
        i.uvRect = Rect(uv.x, uv.y, uv.z, uv.w);
    });
    ComponentTypes::Register<Text>("Text", [](Text& t, const FieldSet& f) {
        ReadGraphic(t, f);
        // Stored with its tags; they are stripped when the visible text is asked for.
        f.Read("text", t.text);
        f.Read("richText", t.richText);
        // These names differ from the layout groups' set: a label takes "TopLeft" where a layout
        // takes "UpperLeft", and using one for the other ends in the unknown value failure.
        ReadEnum(f, "alignment", t.alignment,
                 {"TopLeft", "Top", "TopRight", "Left", "Center", "Right", "BottomLeft", "Bottom",
                  "BottomRight"});
        f.Read("fontSize", t.fontSize);
    });
    ComponentTypes::Register<Button>("Button", [](Button& b, const FieldSet& f) {
        f.Read("interactable", b.interactable);
        ReadPath(f, "targetGraphic", b.targetGraphicRef);
    });
    ComponentTypes::Register<Toggle>("Toggle", [](Toggle& t, const FieldSet& f) {
        f.Read("interactable", t.interactable);
        bool on = t.isOn();
        f.Read("isOn", on);
        // Loading a state must not look like a user's change, so listeners are not called. The
        // group path is read afterwards; Toggle::OnEnable then registers with the group and, if
        // this toggle is on, turns the others off silently.
        t.SetIsOnWithoutNotify(on);
        ReadPath(f, "group", t.groupRef);
        ReadPath(f, "targetGraphic", t.targetGraphicRef);
    });
    ComponentTypes::Register<ToggleGroup>("ToggleGroup", [](ToggleGroup& g, const FieldSet& f) {
        f.Read("allowSwitchOff", g.allowSwitchOff);
    });
    ComponentTypes::Register<Slider>("Slider", [](Slider& s, const FieldSet& f) {
        f.Read("interactable", s.interactable);
        f.Read("wholeNumbers", s.wholeNumbers);
        ReadEnum(f, "direction", s.direction,
                 {"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"});
        // One local serves the three numbers and is refilled from the slider before each read. The
        // value goes in last, when wholeNumbers and both limits already have their loaded
        // settings, and it is fetched again after the limits are set, so any adjustment they made
        // to it is kept.
        float v = s.minValue();
        f.Read("minValue", v);
        s.SetMinValue(v);
        v = s.maxValue();
        f.Read("maxValue", v);
        s.SetMaxValue(v);
        v = s.value();
        f.Read("value", v);
        s.SetValueWithoutNotify(v);
        ReadPath(f, "fillRect", s.fillRectRef);
        ReadPath(f, "handleRect", s.handleRectRef);
    });
    ComponentTypes::Register<ScrollRect>("ScrollRect", [](ScrollRect& s, const FieldSet& f) {
        // Content and viewport are given as node paths, like the slider's fill and handle above.
        ReadPath(f, "content", s.contentRef);
        ReadPath(f, "viewport", s.viewportRef);
        f.Read("horizontal", s.horizontal);
        f.Read("vertical", s.vertical);
        ReadEnum(f, "movementType", s.movementType, {"Unrestricted", "Elastic", "Clamped"});
        f.Read("elasticity", s.elasticity);
        f.Read("inertia", s.inertia);
        f.Read("decelerationRate", s.decelerationRate);
    });
    // Takes the common base class, so a field added here reaches both the horizontal and the
    // vertical group.
    auto readLine = [](HorizontalOrVerticalLayoutGroup& g, const FieldSet& f) {
        ReadPadding(f, g.padding);
        f.Read("spacing", g.spacing);
        ReadEnum(f, "childAlignment", g.childAlignment, Alignments);
        f.Read("childControlWidth", g.childControlWidth);
        f.Read("childControlHeight", g.childControlHeight);
        f.Read("childForceExpandWidth", g.childForceExpandWidth);
        f.Read("childForceExpandHeight", g.childForceExpandHeight);
    };
    ComponentTypes::Register<HorizontalLayoutGroup>(
        "HorizontalLayoutGroup",
        [readLine](HorizontalLayoutGroup& g, const FieldSet& f) { readLine(g, f); });
    ComponentTypes::Register<VerticalLayoutGroup>(
        "VerticalLayoutGroup",
        [readLine](VerticalLayoutGroup& g, const FieldSet& f) { readLine(g, f); });
    ComponentTypes::Register<GridLayoutGroup>("GridLayoutGroup", [](GridLayoutGroup& g,
                                                                    const FieldSet& f) {
        // Padding and alignment use the same helpers as the line layouts, but the childControl and
        // childForceExpand fields are not read for a grid.
        ReadPadding(f, g.padding);
        f.Read("cellSize", g.cellSize);
        f.Read("spacing", g.spacing);
        ReadEnum(f, "childAlignment", g.childAlignment, Alignments);
        ReadEnum(f, "startAxis", g.startAxis, {"Horizontal", "Vertical"});
        // The count is a separate field, read below whichever constraint is chosen.
        ReadEnum(f, "constraint", g.constraint, {"Flexible", "FixedColumnCount", "FixedRowCount"});
        f.Read("constraintCount", g.constraintCount);
    });
    ComponentTypes::Register<ContentSizeFitter>("ContentSizeFitter", [](ContentSizeFitter& c,
                                                                        const FieldSet& f) {
        // The two axes are read independently from the same three names, so one can be
        // "PreferredSize" while the other stays "Unconstrained".
        ReadEnum(f, "horizontalFit", c.horizontalFit,
                 {"Unconstrained", "MinSize", "PreferredSize"});
        ReadEnum(f, "verticalFit", c.verticalFit, {"Unconstrained", "MinSize", "PreferredSize"});
    });
    ComponentTypes::Register<LayoutElement>("LayoutElement",
                                            [](LayoutElement& e, const FieldSet& f) {
                                                f.Read("ignoreLayout", e.ignoreLayout);
                                                f.Read("preferredWidth", e.preferredWidth);
                                                f.Read("preferredHeight", e.preferredHeight);
                                            });
    ComponentTypes::Register<FadeGroup>("FadeGroup", [](FadeGroup& g, const FieldSet& f) {
        // Alpha is written through SetAlpha instead of directly, so whatever the setter does on a
        // change also happens on loading.
        float a = g.alpha;
        f.Read("alpha", a);
        g.SetAlpha(a);
        f.Read("interactable", g.interactable);
        f.Read("blocksRaycasts", g.blocksRaycasts);
        f.Read("ignoreParentGroups", g.ignoreParentGroups);
    });
    ComponentTypes::Register<RectMask>("RectMask");
    ComponentTypes::Register<EventTrigger>("EventTrigger");
    ComponentTypes::Register<SpriteRenderer>("SpriteRenderer",
                                             [](SpriteRenderer& s, const FieldSet& f) {
                                                 // No sprite is read here; it is assigned in code
                                                 // through SetSprite.
                                                 f.Read("color", s.color);
                                                 f.Read("flipX", s.flipX);
                                                 f.Read("flipY", s.flipY);
                                                 f.Read("sortingLayerName", s.sortingLayerName);
                                                 f.Read("sortingOrder", s.sortingOrder);
                                             });
    ComponentTypes::Register<MeshRenderer>("MeshRenderer", [](MeshRenderer& m, const FieldSet& f) {
        f.Read("sortingLayerName", m.sortingLayerName);
        f.Read("sortingOrder", m.sortingOrder);
    });
    ComponentTypes::Register<WorldText>("WorldText", [](WorldText& t, const FieldSet& f) {
        // Reads its color directly instead of through ReadGraphic, so raycastTarget and material
        // are not picked up for this type.
        f.Read("text", t.text);
        f.Read("color", t.color);
        f.Read("fontSize", t.fontSize);
        f.Read("sortingLayerName", t.sortingLayerName);
        f.Read("sortingOrder", t.sortingOrder);
    });
}

}  // namespace engine
