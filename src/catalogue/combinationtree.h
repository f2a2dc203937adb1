#pragma once
// Combination trees and power-range templates of the catalogue editor; this
// program never fills them, they exist so the catalogue has its full shape.

#include "catalogue/customgpl6object.h"

class Tgpl6CombinationTreeList : public TCustomgpl6ObjectList
{
public:
    using TCustomgpl6ObjectList::TCustomgpl6ObjectList;
};

class TgplxWirkungsTemplates : public TCustomgpl6ObjectList
{
public:
    using TCustomgpl6ObjectList::TCustomgpl6ObjectList;
};
