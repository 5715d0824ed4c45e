/*
 * Registers the gallery's two popups, the one for a single card and the gallery itself.
 */
#include "screens/gallery/Gallery.h"

#include "novel/uis/Navigator.h"
#include "novel/uis/UIManager.h"
#include "screens/gallery/GalleryArtViewPopup.h"
#include "screens/gallery/GalleryPopup.h"

void AddGallery(novel::UIRegistry& uis) {
    uis.Add<GalleryArtViewPopup>();
    uis.Add<GalleryPopup>();
}
