/*
 * Draws the game's interface pictures in memory: stars, buttons, panels, white icons and stage
 * cards. DrawAll calls one helper per kind of picture, and each helper builds shapes from signed
 * distances, paints them on a Canvas of its own and returns it under a name. Coordinates are
 * pixels from the top-left corner with y growing downward, and sizes are fixed per helper, so
 * changing a canvas size means moving its shapes too. Later paint covers earlier paint, so the
 * order of the calls within a helper is part of the picture.
 */
#include "tools/draw-pictures/Pictures.h"

#include <cmath>

namespace Zarvo::Pictures {

namespace {

constexpr Rgba kWhite{1, 1, 1, 1};
constexpr Rgba kShadow{0.1f, 0.12f, 0.2f, 0.35f};

Picture StarPicture(const char* name, Rgba top, Rgba bottom, Rgba line, bool shine) {
  Canvas c(128, 128);
  Shape star = Star({64, 68}, 58, 26, 6);
  c.Shadow(star, 0, 4, 8, kShadow);
  c.Fill(star, top, bottom);
  c.Outline(star, 6, line);
  // The shine is a smaller star with a circle cut out of its lower right. The star's centre lies
  // about 33 pixels from the circle's, inside its radius of 44, so only the upper left stays lit.
  if (shine) c.Fill(Subtract(Star({64, 68}, 40, 18, 4), Circle({84, 94}, 44)), Rgba{1, 1, 1, 0.35f});
  return {name, c};
}

Picture ButtonPicture(const char* name, const char* face, const char* faceLow, const char* lip) {
  Canvas c(96, 96);
  Shape body = RoundedBox({48, 46}, {44, 40}, 26);
  // The same box as the body but 6 pixels lower. The body is painted over it, so the lip shows
  // only as a rim along the bottom, from y 86 to 92.
  Shape lipShape = RoundedBox({48, 52}, {44, 40}, 26);
  c.Shadow(lipShape, 0, 2, 5, kShadow);
  c.Fill(lipShape, Hex(lip));
  c.Fill(body, Hex(face), Hex(faceLow));
  c.Fill(RoundedBox({48, 22}, {34, 10}, 10), Rgba{1, 1, 1, 0.22f});
  // Outlining the union draws one line around both shapes; outlining each alone would also draw
  // the lip's top edge across the face.
  c.Outline(Union(body, lipShape), 3, Hex(lip));
  return {name, c, 36};
}

Picture PanelPicture(const char* name, const char* fill, const char* line) {
  Canvas c(128, 128);
  // The panel sits 2 pixels above the middle, leaving 10 pixels below it against 6 above, as the
  // shadow falls 4 pixels lower.
  Shape panel = RoundedBox({64, 62}, {58, 56}, 34);
  c.Shadow(panel, 0, 4, 8, kShadow);
  c.Fill(panel, Hex(fill));
  c.Outline(panel, 6, Hex(line));
  return {name, c, 48};
}

// An icon is a single fill in one colour, so inner details such as a door have to be cut out of
// the shape with Subtract.
Picture Icon(const char* name, const Shape& shape) {
  Canvas c(96, 96);
  c.Fill(shape, kWhite);
  return {name, c};
}

// Two strokes that meet at (48, tipY), where their round ends form the joint. A tipY greater than
// armY points down: Chevron(62, 34) is a down arrow, Chevron(34, 62) an up arrow.
Shape Chevron(float tipY, float armY) {
  return Union(Segment({24, armY}, {48, tipY}, 7), Segment({48, tipY}, {72, armY}, 7));
}

// A circular arrow: a ring open at the top, its end carrying a head that
// points clockwise (redo, retry) or anticlockwise (undo).
Shape RoundArrow(bool clockwise) {
  constexpr Point kCentre{48, 52};
  float side = clockwise ? 1.0f : -1.0f;
  Shape ring = Subtract(Circle(kCentre, 30), Circle(kCentre, 17));
  // A wedge from the centre that removes the ring from twelve o'clock to about two, or to about
  // ten when anticlockwise. Its far corners lie well outside the radius of 30, so the band is cut
  // right through.
  Shape gap = Polygon({kCentre, {48, -20}, {48 + side * 62, 16}});
  // The head sits at twelve o'clock, where the remaining ring ends. Its tip is at y 28, close to
  // the middle of the band at 52 - 23.5 = 28.5. The second triangle mirrors the first about x 48.
  Shape head = clockwise ? Polygon({{44, 10}, {66, 28}, {44, 46}}) : Polygon({{52, 10}, {52, 46}, {30, 28}});
  return Union(Subtract(ring, gap), head);
}

std::vector<Picture> Icons() {
  std::vector<Picture> icons;
  icons.push_back(Icon("Icon_Play", Polygon({{30, 18}, {78, 48}, {30, 78}})));
  icons.push_back(Icon("Icon_Pause", Union(RoundedBox({33, 48}, {9, 30}, 4), RoundedBox({63, 48}, {9, 30}, 4))));
  icons.push_back(Icon("Icon_Stop", RoundedBox({48, 48}, {28, 28}, 6)));
  icons.push_back(Icon("Icon_Close", Union(Segment({24, 24}, {72, 72}, 8), Segment({72, 24}, {24, 72}, 8))));
  icons.push_back(Icon("Icon_Next", Union(Polygon({{16, 20}, {48, 48}, {16, 76}}), Polygon({{46, 20}, {78, 48}, {46, 76}}))));
  // The door reaches y 86, 2 pixels below the walls, so it is open at the bottom. The roof
  // overlaps the top 6 pixels of the walls and leaves no seam.
  icons.push_back(Icon("Icon_Home", Union(Polygon({{48, 12}, {86, 46}, {10, 46}}),
                                          Subtract(RoundedBox({48, 62}, {26, 22}, 4), RoundedBox({48, 72}, {8, 14}, 3)))));
  icons.push_back(Icon("Icon_Retry", RoundArrow(true)));
  icons.push_back(Icon("Icon_Undo", RoundArrow(false)));
  // The same shape as Icon_Retry, so a change to the clockwise arrow alters both icons.
  icons.push_back(Icon("Icon_Redo", RoundArrow(true)));
  icons.push_back(Icon("Icon_Lock", Union(Subtract(RoundedBox({48, 36}, {20, 22}, 18), RoundedBox({48, 40}, {10, 16}, 9)),
                                          Subtract(RoundedBox({48, 62}, {28, 22}, 6), Circle({48, 60}, 6)))));
  // Two circles of radius 56 with centres 80 pixels apart overlap in an almond 32 pixels high,
  // from y 32 to 64. The cut of radius 15 just fits inside it, and the pupil of radius 9 is then
  // added back.
  Shape lens = Intersect(Circle({48, 88}, 56), Circle({48, 8}, 56));
  icons.push_back(Icon("Icon_Eye", Union(Subtract(lens, Circle({48, 48}, 15)), Circle({48, 48}, 9))));
  icons.push_back(Icon("Icon_Hide", Chevron(62, 34)));
  icons.push_back(Icon("Icon_Show", Chevron(34, 62)));
  icons.push_back(Icon("Icon_Plus", Union(Segment({48, 20}, {48, 76}, 8), Segment({20, 48}, {76, 48}, 8))));
  return icons;
}

Picture StageCard(const char* name, const char* skyTop, const char* skyLow, const char* ground, const char* groundLow,
                  int kind) {
  Canvas c(256, 160);
  Shape card = RoundedBox({128, 80}, {124, 76}, 22);
  c.Fill(card, Hex(skyTop), Hex(skyLow));
  // The larger of two distances is negative only where both are, so scenery is kept inside the
  // rounded card; the first dune alone would run down to y 320. The inner lambda copies both
  // shapes, so the result does not depend on the locals here.
  auto inCard = [&](Shape s) { return Shape([=](Point p) { return std::max(s(p), card(p)); }); };
  if (kind == 0) {  // desert: a sun over dunes, a cactus
    c.Fill(inCard(Circle({196, 48}, 22)), Hex("#FFF3B0"));
    c.Fill(inCard(Circle({70, 210}, 110)), Hex(ground), Hex(groundLow));
    c.Fill(inCard(Circle({220, 220}, 100)), Hex("#E9B45E"), Hex(groundLow));
    // The arms end exactly where the trunk begins, at x 142 and 158, so moving one part alone
    // opens a gap.
    Shape cactus = Union(RoundedBox({150, 96}, {8, 30}, 8),
                         Union(RoundedBox({136, 90}, {6, 14}, 6), RoundedBox({164, 84}, {6, 14}, 6)));
    c.Fill(inCard(cactus), Hex("#3F9E4D"));
  } else if (kind == 1) {  // snow: white hills, a pine, falling flakes
    c.Fill(inCard(Circle({60, 230}, 120)), Hex(ground), Hex(groundLow));
    c.Fill(inCard(Circle({210, 240}, 120)), Hex("#F4FAFF"), Hex(groundLow));
    Shape pine = Union(Polygon({{180, 40}, {206, 88}, {154, 88}}), Polygon({{180, 60}, {214, 116}, {146, 116}}));
    c.Fill(inCard(pine), Hex("#2F7D6B"));
    // Shares the pine's tip and nearly its slope, 12 across for 22 down against 26 for 48, so the
    // snow follows the branches.
    c.Fill(inCard(Polygon({{180, 40}, {192, 62}, {168, 62}})), Hex("#FFFFFF"));
    for (Point flake : {Point{40, 30}, Point{90, 52}, Point{120, 24}, Point{60, 80}, Point{228, 30}, Point{140, 70}})
      c.Fill(inCard(Circle(flake, 4)), kWhite);
  } else {  // forest: round trees on green hills
    c.Fill(inCard(Circle({80, 220}, 110)), Hex(ground), Hex(groundLow));
    c.Fill(inCard(Circle({220, 230}, 110)), Hex("#5DBB63"), Hex(groundLow));
    for (Point tree : {Point{60, 86}, Point{120, 74}, Point{196, 90}}) {
      // The trunk begins 16 pixels below the crown's centre; the crown, of radius 24 and painted
      // next, hides its top 8.
      c.Fill(inCard(RoundedBox({tree.x, tree.y + 34}, {5, 18}, 3)), Hex("#7A5230"));
      c.Fill(inCard(Circle(tree, 24)), Hex("#2E9E48"), Hex("#1F7A36"));
    }
  }
  // Painted last so that the frame covers the cut edges of the scenery.
  c.Outline(card, 6, Hex("#FFFFFF"));
  return {name, c, 0};
}

} // namespace

std::vector<Picture> DrawAll() {
  std::vector<Picture> all;
  // Both stars have the same geometry, so exchanging one for the other moves no edge.
  all.push_back(StarPicture("StarOn", Hex("#FFE36E"), Hex("#FFB11F"), Hex("#D07A00"), true));
  all.push_back(StarPicture("StarOff", Hex("#E4E9EF"), Hex("#C6CFD9"), Hex("#8E9BAA"), false));
  all.push_back(ButtonPicture("Button_Green", "#7BD87F", "#43A84A", "#2E7D32"));
  all.push_back(ButtonPicture("Button_Blue", "#6EC3FF", "#2F8FE0", "#1C5FA8"));
  all.push_back(ButtonPicture("Button_Orange", "#FFC061", "#F28C1E", "#B85F00"));
  all.push_back(ButtonPicture("Button_Red", "#FF8A80", "#E5484D", "#A72B30"));
  all.push_back(ButtonPicture("Button_Grey", "#E8ECF1", "#B9C2CC", "#7D8895"));
  all.push_back(PanelPicture("Panel", "#FFF9EC", "#E8C98A"));
  all.push_back(PanelPicture("Panel_Blue", "#EAF6FF", "#8CC4EE"));
  all.push_back(PanelPicture("Panel_Dark", "#2E3A59", "#1B2338"));
  for (Picture& icon : Icons()) all.push_back(std::move(icon));
  // The last argument picks the scenery, and a number other than 0 or 1 gives the forest. The
  // colours passed in change only the sky and the hills; sun, plants and the second hill's top
  // colour are fixed in StageCard.
  all.push_back(StageCard("Stage_Desert", "#FFB65C", "#FFE3A3", "#F2C76E", "#D99A3E", 0));
  all.push_back(StageCard("Stage_Snow", "#8FCBFF", "#DDF0FF", "#FFFFFF", "#CFE3F5", 1));
  all.push_back(StageCard("Stage_Forest", "#9ED8FF", "#E0F6E0", "#7CCB6E", "#3F9A4A", 2));
  // Each stage's second card: the same land later in the day, so no two
  // stage cards look alike.
  all.push_back(StageCard("Stage_DesertDusk", "#F47B5E", "#FFD2A6", "#E8A95A", "#B9772F", 0));
  all.push_back(StageCard("Stage_SnowNight", "#26336B", "#6E82C2", "#E4EEFF", "#A9BCDD", 1));
  all.push_back(StageCard("Stage_ForestDusk", "#F29B73", "#FFE2BC", "#6DAA57", "#2D6E34", 2));
  return all;
}

} // namespace Zarvo::Pictures
