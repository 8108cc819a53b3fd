#pragma once

#include <QByteArray>
#include <QPixmap>

// Reads a bank picture stored as a PNG blob. Blobs come from the database and
// from content packs, so only PNG is accepted (no guessing of other formats)
// and a picture whose header claims more than kPictureBlobMaxSide pixels a
// side is refused before any pixel memory is allocated. Returns a null pixmap
// for anything else.
constexpr int kPictureBlobMaxSide = 4096;

QPixmap pixmapFromPictureBlob(const QByteArray &bytes);
