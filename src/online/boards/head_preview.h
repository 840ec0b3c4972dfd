#pragma once

namespace shabgard {

struct BoardRow;
class getuserinfo;
class Material;
class Object;

/// Whether `pictures` has every piece that the row's head needs.
bool canDrawHead(const BoardRow& row, const getuserinfo& pictures);

/// Dresses the layers of `head` as the row's player. A colour or skin tone that is unknown changes nothing.
void drawHead(Object& head, const BoardRow& row, const getuserinfo& pictures, const Material& helmetMaterial);

}  // namespace shabgard
