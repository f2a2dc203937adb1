#include "gallery/gallerypictures.h"

// The list control brings its own pictures.
void AddListPictures(QList<TGalleryPicture> &)
{
}
