#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/type_registry.h"
#include "engine/ui/ui_types.h"

namespace engine {

class StateHash;

// Overrides the size a layout group gives its object (-1 keeps the object's own size), or
// takes the object out of the group's arrangement.
class LayoutElement : public Component {
 public:
  static constexpr const char* kTypeName = "LayoutElement";
  static void Reflect(TypeBuilder<LayoutElement>& t);

  float preferredWidth = -1.0f;
  float preferredHeight = -1.0f;
  bool ignoreLayout = false;

  void AddLayoutState(StateHash& h) const;
};

// Places the active children of its object (those with a RectTransform, in order) and may
// size its own rectangle to them (fitWidth, fitHeight: a list that grows with its items).
// A child's size is its LayoutElement's preferred size, else the content size of its own
// fitting group, else its RectTransform size.
class LayoutGroup : public Component {
 public:
  Insets padding;
  Alignment childAlignment = Alignment::UpperLeft;
  bool fitWidth = false;
  bool fitHeight = false;

  // The children's extent without padding, given their sizes and the width available.
  virtual Vec2 ContentSize(const std::vector<Vec2>& sizes, float inner_width) const = 0;
  // The children's rectangles inside `rect` (the group's own rectangle).
  virtual void Arrange(const Rect& rect, const std::vector<Vec2>& sizes, std::vector<Rect>& out) const = 0;
  // Adds what the group arranges its children by.
  virtual void AddLayoutState(StateHash& h) const;

 protected:
  template <class T>
  static void ReflectCommon(TypeBuilder<T>& t) {
    // Members of a base class need their type spelled out for the member pointer to convert.
    t.template Field<Insets>("padding", &T::padding)
        .template Field<Alignment>("childAlignment", &T::childAlignment)
        .template Field<bool>("fitWidth", &T::fitWidth)
        .template Field<bool>("fitHeight", &T::fitHeight);
  }
  Rect Inner(const Rect& rect) const {
    return {rect.x + padding.left, rect.y + padding.top, rect.w - padding.left - padding.right,
            rect.h - padding.top - padding.bottom};
  }
};

// A row or a column. controlChildWidth/Height stretch the children across the other axis;
// expandChildren shares the spare length of the main axis among them.
class LinearLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0.0f;
  bool controlChildWidth = false;
  bool controlChildHeight = false;
  bool expandChildren = false;

  Vec2 ContentSize(const std::vector<Vec2>& sizes, float inner_width) const override;
  void Arrange(const Rect& rect, const std::vector<Vec2>& sizes, std::vector<Rect>& out) const override;
  void AddLayoutState(StateHash& h) const override;

 protected:
  explicit LinearLayoutGroup(bool vertical) : vertical_(vertical) {}
  template <class T>
  static void ReflectLinear(TypeBuilder<T>& t) {
    ReflectCommon(t);
    t.template Field<float>("spacing", &T::spacing)
        .template Field<bool>("controlChildWidth", &T::controlChildWidth)
        .template Field<bool>("controlChildHeight", &T::controlChildHeight)
        .template Field<bool>("expandChildren", &T::expandChildren);
  }

 private:
  bool vertical_;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
 public:
  static constexpr const char* kTypeName = "HorizontalLayoutGroup";
  static void Reflect(TypeBuilder<HorizontalLayoutGroup>& t) { ReflectLinear(t); }
  HorizontalLayoutGroup() : LinearLayoutGroup(false) { controlChildHeight = true; }
};

class VerticalLayoutGroup : public LinearLayoutGroup {
 public:
  static constexpr const char* kTypeName = "VerticalLayoutGroup";
  static void Reflect(TypeBuilder<VerticalLayoutGroup>& t) { ReflectLinear(t); }
  VerticalLayoutGroup() : LinearLayoutGroup(true) { controlChildWidth = true; }
};

// Cells of one size, filled row by row from the top left; `columns` 0 fits as many columns
// as the width allows.
class GridLayoutGroup : public LayoutGroup {
 public:
  static constexpr const char* kTypeName = "GridLayoutGroup";
  static void Reflect(TypeBuilder<GridLayoutGroup>& t);

  Vec2 cellSize{100.0f, 100.0f};
  Vec2 spacing{};
  int columns = 0;

  int ColumnsFor(float inner_width) const;
  void AddLayoutState(StateHash& h) const override;
  Vec2 ContentSize(const std::vector<Vec2>& sizes, float inner_width) const override;
  void Arrange(const Rect& rect, const std::vector<Vec2>& sizes, std::vector<Rect>& out) const override;
};

}  // namespace engine
