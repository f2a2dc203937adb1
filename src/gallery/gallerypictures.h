#pragma once
// One picture of the gallery: a file name and the widget to render in its state.
#include <QList>
#include <QWidget>
#include <functional>
struct TGalleryPicture
{
    QString name;
    std::function<QWidget *()> make;
};
void AddListPictures(QList<TGalleryPicture> &aPictures);
void AddControlPictures(QList<TGalleryPicture> &aPictures);
void AddKonfigPictures(QList<TGalleryPicture> &aPictures);
void AddNewsUpdatePictures(QList<TGalleryPicture> &aPictures);
void AddEntryPictures(QList<TGalleryPicture> &aPictures);
void AddMainWindowPictures(QList<TGalleryPicture> &aPictures);
void AddStartPictures(QList<TGalleryPicture> &aPictures);
void AddFormularPictures(QList<TGalleryPicture> &aPictures);
void AddUndeletePictures(QList<TGalleryPicture> &aPictures);
void AddBaseDirPictures(QList<TGalleryPicture> &aPictures);
