// The UI toolkit's entries in the type registry, one function per family.
// Field names are what layout files write; properties go through the
// setters, so a loaded value has the same effects as one set in code.
#include "engine/ui/UiTypes.h"

#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace Corvel {

namespace {

// Registers the rectangle, the canvas components and the event system. It also makes the
// UiBehaviour entry that the other families name as their base, so RegisterUiTypes runs it before
// them.
void RegisterRectangles(TypeRegistry& r) {
  // RectTransform is a transform and not a behaviour, so its base is Transform. No function here
  // registers Transform itself.
  r.Register<RectTransform>("RectTransform")
      .Base<Transform>()
      .Property("anchorMin", &RectTransform::AnchorMin, &RectTransform::SetAnchorMin)
      .Property("anchorMax", &RectTransform::AnchorMax, &RectTransform::SetAnchorMax)
      .Property("pivot", &RectTransform::Pivot, &RectTransform::SetPivot)
      .Property("anchoredPosition", &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition)
      .Property("sizeDelta", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta);
  // The root entry for the toolkit's behaviours. It has no fields and names no base, although the
  // class derives from Behaviour.
  r.Register<UiBehaviour>("UiBehaviour");
  r.Register<Canvas>("Canvas")
      .Base<UiBehaviour>()
      .Property("sortingOrder", &Canvas::SortingOrder, &Canvas::SetSortingOrder)
      .Property("overrideSorting", &Canvas::OverrideSorting, &Canvas::SetOverrideSorting)
      .Property("scaleFactor", &Canvas::ScaleFactor, &Canvas::SetScaleFactor)
      .Property("referencePixelsPerUnit", &Canvas::ReferencePixelsPerUnit, &Canvas::SetReferencePixelsPerUnit);
  // The quoted names are the ones layouts use, and they can differ from the C++ ones:
  // "screenMatchMode" is bound to MatchMode and SetMatchMode. Renaming an accessor leaves existing
  // layouts readable, while changing a string breaks those that use it. The scaleFactor here goes
  // to the scaler's own setter, apart from the canvas property of the same name.
  r.Register<CanvasScaler>("CanvasScaler")
      .Base<UiBehaviour>()
      .Property("uiScaleMode", &CanvasScaler::UiScaleMode, &CanvasScaler::SetUiScaleMode)
      .Property("referenceResolution", &CanvasScaler::ReferenceResolution, &CanvasScaler::SetReferenceResolution)
      .Property("screenMatchMode", &CanvasScaler::MatchMode, &CanvasScaler::SetMatchMode)
      .Property("matchWidthOrHeight", &CanvasScaler::MatchWidthOrHeight, &CanvasScaler::SetMatchWidthOrHeight)
      .Property("scaleFactor", &CanvasScaler::ScaleFactor, &CanvasScaler::SetScaleFactor);
  r.Register<CanvasGroup>("CanvasGroup")
      .Base<UiBehaviour>()
      .Property("alpha", &CanvasGroup::Alpha, &CanvasGroup::SetAlpha)
      .Property("interactable", &CanvasGroup::Interactable, &CanvasGroup::SetInteractable)
      .Property("blocksRaycasts", &CanvasGroup::BlocksRaycasts, &CanvasGroup::SetBlocksRaycasts);
  // This type and RectMask add no fields of their own; the entry supplies just the name and the
  // base.
  r.Register<GraphicRaycaster>("GraphicRaycaster").Base<UiBehaviour>();
  r.Register<RectMask>("RectMask").Base<UiBehaviour>();
  r.Register<EventSystem>("EventSystem")
      .Base<UiBehaviour>()
      .Property("pixelDragThreshold", &EventSystem::PixelDragThreshold, &EventSystem::SetPixelDragThreshold);
}

// Registers what is drawn and the effects on it. Graphic comes first because Image and Text name
// it as their base and take color and raycastTarget from it instead of listing them again.
void RegisterGraphics(TypeRegistry& r) {
  r.Register<Graphic>("Graphic")
      .Base<UiBehaviour>()
      .Property("color", &Graphic::GetColor, &Graphic::SetColor)
      .Property("raycastTarget", &Graphic::RaycastTarget, &Graphic::SetRaycastTarget);
  r.Register<Image>("Image")
      .Base<Graphic>()
      .Property("sprite", &Image::Sprite, &Image::SetSprite)
      .Property("type", &Image::Type, &Image::SetType)
      .Property("border", &Image::BorderValues, &Image::SetBorderValues)
      .Property("pixelsPerUnitMultiplier", &Image::PixelsPerUnitMultiplier, &Image::SetPixelsPerUnitMultiplier)
      .Property("fillCenter", &Image::FillCenter, &Image::SetFillCenter)
      .Property("preserveAspect", &Image::PreserveAspect, &Image::SetPreserveAspect);
  // The font is bound through the FontName accessors, so a layout names a font and does not refer
  // to an object as the RefField properties do.
  r.Register<Text>("Text")
      .Base<Graphic>()
      .Property("text", &Text::GetText, &Text::SetText)
      .Property("font", &Text::FontName, &Text::SetFontName)
      .Property("fontStyle", &Text::GetFontStyle, &Text::SetFontStyle)
      .Property("fontSize", &Text::FontSize, &Text::SetFontSize)
      .Property("lineSpacing", &Text::LineSpacing, &Text::SetLineSpacing)
      .Property("alignment", &Text::Alignment, &Text::SetAlignment)
      .Property("horizontalOverflow", &Text::HorizontalOverflow, &Text::SetHorizontalOverflow)
      .Property("verticalOverflow", &Text::VerticalOverflow, &Text::SetVerticalOverflow)
      .Property("bestFitMinSize", &Text::BestFitMinSize, &Text::SetBestFitMinSize);
  // Shadow is based on UiBehaviour and not on Graphic, so it has no color or raycastTarget entry;
  // its tint is the separate effectColor.
  r.Register<Shadow>("Shadow")
      .Base<UiBehaviour>()
      .Property("effectColor", &Shadow::EffectColor, &Shadow::SetEffectColor)
      .Property("effectDistance", &Shadow::EffectDistance, &Shadow::SetEffectDistance)
      .Property("useGraphicAlpha", &Shadow::UseGraphicAlpha, &Shadow::SetUseGraphicAlpha);
  r.Register<Outline>("Outline").Base<Shadow>();
}

// A colour of the selectable's colour block as a field of its own.
auto ColorField(Color ColorBlock::*member) {
  // The pair holds the getter first and the setter second, the order AddProperty unpacks. The
  // member pointer is captured by value, so both lambdas stay valid after this function returns.
  // As the return type is deduced, the definition has to stand above its first use.
  return std::make_pair([member](const Selectable& s) { return s.Colors().*member; },
                        [member](Selectable& s, Color color) {
                          // The block is copied, changed in one colour and handed back whole, so
                          // the change passes through SetColors and the other colours keep their
                          // values. Setting normalColor and then pressedColor keeps both, because
                          // the second call starts from a block that already holds the first.
                          ColorBlock block = s.Colors();
                          block.*member = color;
                          s.SetColors(block);
                        });
}

// A reference field read and written through a getter and setter of raw pointers.
template <class T, class U>
auto RefField(U* (T::*getter)() const, void (T::*setter)(U*)) {
  // T and U are deduced from the two member pointers. Both accessors must therefore be declared in
  // the same class, the getter must be const, and the setter must take the same pointer type that
  // the getter returns. An overloaded accessor would leave the deduction ambiguous unless it is
  // cast.
  return std::make_pair([getter](const T& t) { return Ref<U>((t.*getter)()); },
                        [setter](T& t, Ref<U> ref) { (t.*setter)(ref.Get()); });
}

// Unpacks a getter and setter pair into the two arguments Property takes. The builder is taken by
// non-const reference, so a temporary cannot be passed: a type that uses this helper keeps its
// builder in a named variable.
template <class T, class Pair>
void AddProperty(TypeBuilder<T>& builder, const char* name, const Pair& accessors) {
  builder.Property(name, accessors.first, accessors.second);
}

// Registers the clickable controls and the toggle group. Selectable precedes Button and Toggle,
// which name it as base, and so do InputField and Dropdown in the functions that run later.
void RegisterSelectables(TypeRegistry& r) {
  auto selectable = r.Register<Selectable>("Selectable");
  selectable.Base<UiBehaviour>()
      .Property("interactable", &Selectable::Interactable, &Selectable::SetInteractable)
      .Property("transition", &Selectable::Transition, &Selectable::SetTransition)
      .Method("Select", &Selectable::Select);
  AddProperty(selectable, "targetGraphic", RefField(&Selectable::TargetGraphic, &Selectable::SetTargetGraphic));
  // Each state colour is a field of its own, so a layout can write just one of them and leave the
  // other four as they were.
  AddProperty(selectable, "normalColor", ColorField(&ColorBlock::normalColor));
  AddProperty(selectable, "highlightedColor", ColorField(&ColorBlock::highlightedColor));
  AddProperty(selectable, "pressedColor", ColorField(&ColorBlock::pressedColor));
  AddProperty(selectable, "selectedColor", ColorField(&ColorBlock::selectedColor));
  AddProperty(selectable, "disabledColor", ColorField(&ColorBlock::disabledColor));
  // What a click does is described by four plain fields, so a layout can wire a button without
  // code. The getter of onClickTarget needs a lambda to wrap its result in a Ref, while the setter
  // is bound as it is.
  r.Register<Button>("Button")
      .Base<Selectable>()
      .Property("onClickTarget", [](const Button& b) { return Ref<SceneObject>(b.ClickTarget()); },
                &Button::SetClickTarget)
      .Property("onClickComponent", &Button::ClickComponent, &Button::SetClickComponent)
      .Property("onClickMethod", &Button::ClickMethod, &Button::SetClickMethod)
      .Property("onClickArgument", &Button::ClickArgument, &Button::SetClickArgument)
      .Method("Press", &Button::Press);
  auto toggle = r.Register<Toggle>("Toggle");
  // Loading isOn is silent: for a toggle that is off, the value true runs Set(true, false), which
  // stores the value, tells the group without callbacks if the toggle is active, and shows the
  // check, but never raises onValueChanged. The named method SetIsOn does the same and also
  // notifies, so use it when listeners must hear the change.
  toggle.Base<Selectable>()
      .Property("isOn", &Toggle::IsOn, &Toggle::SetIsOnWithoutNotify)
      .Method("SetIsOn", &Toggle::SetIsOn);
  // SetCheckGraphic fades the new graphic to match the current state at once, and a later change
  // of isOn fades it again, so the two fields can be set in either order.
  AddProperty(toggle, "graphic", RefField(&Toggle::CheckGraphic, &Toggle::SetCheckGraphic));
  // On an active toggle SetGroup leaves the old group, joins the new one and reports the toggle if
  // it is on. On an inactive one it just stores the reference, and OnEnable joins and reports
  // later. Either way, isOn may be set before or after the group.
  AddProperty(toggle, "group", RefField(&Toggle::Group, &Toggle::SetGroup));
  // The group's toggles are not a field here: membership comes from each toggle's own "group"
  // reference. The setter of allowSwitchOff stores the flag and nothing more, so setting it to
  // false does not by itself turn a toggle on.
  r.Register<ToggleGroup>("ToggleGroup")
      .Base<UiBehaviour>()
      .Property("allowSwitchOff", &ToggleGroup::AllowSwitchOff, &ToggleGroup::SetAllowSwitchOff);
}

void RegisterInputField(TypeRegistry& r) {
  auto field = r.Register<InputField>("InputField");
  // As with the toggle's isOn, "text" is bound to the setter without notification. The two methods
  // are registered by name so that focus can be given and taken through the registry.
  field.Base<Selectable>()
      .Property("text", &InputField::GetText, &InputField::SetTextWithoutNotify)
      .Property("characterLimit", &InputField::CharacterLimit, &InputField::SetCharacterLimit)
      .Property("contentType", &InputField::ContentType, &InputField::SetContentType)
      .Property("lineType", &InputField::LineType, &InputField::SetLineType)
      .Property("readOnly", &InputField::ReadOnly, &InputField::SetReadOnly)
      .Property("asteriskChar", &InputField::AsteriskChar, &InputField::SetAsteriskChar)
      .Property("onFocusSelectAll", &InputField::OnFocusSelectAll, &InputField::SetOnFocusSelectAll)
      .Property("caretBlinkRate", &InputField::CaretBlinkRate, &InputField::SetCaretBlinkRate)
      .Property("caretColor", &InputField::CaretColor, &InputField::SetCaretColor)
      .Property("selectionColor", &InputField::SelectionColor, &InputField::SetSelectionColor)
      .Method("ActivateInputField", &InputField::ActivateInputField)
      .Method("DeactivateInputField", &InputField::DeactivateInputField);
  // The label that shows the text and the placeholder are separate components, so they are stored
  // as references and not as values.
  AddProperty(field, "textComponent", RefField(&InputField::TextComponent, &InputField::SetTextComponent));
  AddProperty(field, "placeholder", RefField(&InputField::Placeholder, &InputField::SetPlaceholder));
}

void RegisterDropdown(TypeRegistry& r) {
  auto dropdown = r.Register<Dropdown>("Dropdown");
  // The options are bound as their texts alone, through OptionTexts and SetOptionTexts. The value
  // again uses the setter without notification.
  dropdown.Base<Selectable>()
      .Property("options", &Dropdown::OptionTexts, &Dropdown::SetOptionTexts)
      .Property("value", &Dropdown::Value, &Dropdown::SetValueWithoutNotify)
      .Method("Show", &Dropdown::Show)
      .Method("Hide", &Dropdown::Hide)
      .Method("RefreshShownValue", &Dropdown::RefreshShownValue);
  AddProperty(dropdown, "captionText", RefField(&Dropdown::CaptionText, &Dropdown::SetCaptionText));
  AddProperty(dropdown, "captionImage", RefField(&Dropdown::CaptionImage, &Dropdown::SetCaptionImage));
  // "template" is a C++ keyword, which is harmless in a quoted field name; the accessors are
  // spelled with a capital.
  AddProperty(dropdown, "template", RefField(&Dropdown::Template, &Dropdown::SetTemplate));
  AddProperty(dropdown, "itemText", RefField(&Dropdown::ItemText, &Dropdown::SetItemText));
  AddProperty(dropdown, "itemImage", RefField(&Dropdown::ItemImage, &Dropdown::SetItemImage));
}

void RegisterScrollView(TypeRegistry& r) {
  auto view = r.Register<ScrollView>("ScrollView");
  // A scroll view is based on UiBehaviour and not on Selectable, so it has no interactable,
  // transition or state colour fields.
  view.Base<UiBehaviour>()
      .Property("horizontal", &ScrollView::Horizontal, &ScrollView::SetHorizontal)
      .Property("vertical", &ScrollView::Vertical, &ScrollView::SetVertical)
      .Property("movementType", &ScrollView::MovementType, &ScrollView::SetMovementType)
      .Property("elasticity", &ScrollView::Elasticity, &ScrollView::SetElasticity)
      .Property("inertia", &ScrollView::Inertia, &ScrollView::SetInertia)
      .Property("decelerationRate", &ScrollView::DecelerationRate, &ScrollView::SetDecelerationRate)
      .Property("scrollSensitivity", &ScrollView::ScrollSensitivity, &ScrollView::SetScrollSensitivity)
      .Method("StopMovement", &ScrollView::StopMovement);
  AddProperty(view, "content", RefField(&ScrollView::Content, &ScrollView::SetContent));
  AddProperty(view, "viewport", RefField(&ScrollView::Viewport, &ScrollView::SetViewport));
}

void RegisterLayout(TypeRegistry& r) {
  // Builds the accessors for one side of the padding, in the same way ColorField does for one
  // colour. The side is captured by value because the lambdas are used after this function has
  // ended.
  auto padding = [](int RectOffset::*side) {
    return std::make_pair([side](const LayoutGroup& g) { return g.Padding().*side; },
                          [side](LayoutGroup& g, int value) {
                            // The other three sides survive because the current padding is copied
                            // first. With left 4, right 4, top 0 and bottom 0, setting paddingTop
                            // to 8 calls SetPadding with 4, 4, 8 and 0.
                            RectOffset p = g.Padding();
                            p.*side = value;
                            g.SetPadding(p);
                          });
  };
  // Each pair is split into a named getter and setter here, so the padding fields can sit in the
  // chained calls below without AddProperty.
  auto [leftGet, leftSet] = padding(&RectOffset::left);
  auto [rightGet, rightSet] = padding(&RectOffset::right);
  auto [topGet, topSet] = padding(&RectOffset::top);
  auto [bottomGet, bottomSet] = padding(&RectOffset::bottom);
  r.Register<LayoutGroup>("LayoutGroup")
      .Base<UiBehaviour>()
      .Property("paddingLeft", leftGet, leftSet)
      .Property("paddingRight", rightGet, rightSet)
      .Property("paddingTop", topGet, topSet)
      .Property("paddingBottom", bottomGet, bottomSet)
      .Property("spacing", &LayoutGroup::Spacing, &LayoutGroup::SetSpacing)
      .Property("childAlignment", &LayoutGroup::ChildAlignment, &LayoutGroup::SetChildAlignment)
      .Property("childControlWidth", &LayoutGroup::ChildControlWidth, &LayoutGroup::SetChildControlWidth)
      .Property("childControlHeight", &LayoutGroup::ChildControlHeight, &LayoutGroup::SetChildControlHeight)
      .Property("childForceExpandWidth", &LayoutGroup::ChildForceExpandWidth, &LayoutGroup::SetChildForceExpandWidth)
      .Property("childForceExpandHeight", &LayoutGroup::ChildForceExpandHeight,
                &LayoutGroup::SetChildForceExpandHeight)
      .Property("childScaleWidth", &LayoutGroup::ChildScaleWidth, &LayoutGroup::SetChildScaleWidth)
      .Property("childScaleHeight", &LayoutGroup::ChildScaleHeight, &LayoutGroup::SetChildScaleHeight)
      .Property("reverseArrangement", &LayoutGroup::ReverseArrangement, &LayoutGroup::SetReverseArrangement);
  // The two stacking groups add no fields. Their direction is fixed by the class, as
  // VerticalLayoutGroup passes true to the base constructor, so a layout picks it by choosing the
  // type and not by a setting.
  r.Register<VerticalLayoutGroup>("VerticalLayoutGroup").Base<LayoutGroup>();
  r.Register<HorizontalLayoutGroup>("HorizontalLayoutGroup").Base<LayoutGroup>();
  r.Register<LayoutElement>("LayoutElement")
      .Base<UiBehaviour>()
      .Property("ignoreLayout", &LayoutElement::IgnoreLayout, &LayoutElement::SetIgnoreLayout)
      .Property("minWidth", &LayoutElement::MinWidth, &LayoutElement::SetMinWidth)
      .Property("minHeight", &LayoutElement::MinHeight, &LayoutElement::SetMinHeight)
      .Property("preferredWidth", &LayoutElement::PreferredWidth, &LayoutElement::SetPreferredWidth)
      .Property("preferredHeight", &LayoutElement::PreferredHeight, &LayoutElement::SetPreferredHeight)
      .Property("flexibleWidth", &LayoutElement::FlexibleWidth, &LayoutElement::SetFlexibleWidth)
      .Property("flexibleHeight", &LayoutElement::FlexibleHeight, &LayoutElement::SetFlexibleHeight)
      .Property("layoutPriority", &LayoutElement::LayoutPriority, &LayoutElement::SetLayoutPriority);
}

} // namespace

// Fills the one shared registry. A new family of components needs its own call here, or its types
// stay unknown to layouts.
void RegisterUiTypes() {
  TypeRegistry& registry = TypeRegistry::Instance();
  // Rectangles go first for the sake of UiBehaviour, and selectables go before the input field and
  // the dropdown, which are based on Selectable. Keep each base ahead of the types that name it
  // when adding or moving a call.
  RegisterRectangles(registry);
  RegisterGraphics(registry);
  RegisterSelectables(registry);
  RegisterInputField(registry);
  RegisterDropdown(registry);
  RegisterScrollView(registry);
  RegisterLayout(registry);
}

} // namespace Corvel
