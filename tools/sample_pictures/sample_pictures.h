#pragma once

#include <QByteArray>
#include <QImage>

// The bundled user panel pictures of the backlight modes, drawn by code so that they can be made
// again: the face of the unit as its backlight lights it, 544 x 282 pixels like the built-in
// picture, with the cell windows, the dot window and the printing where the built-in face has
// them, so that the cells, labels and the stop-name line fall on their windows.
namespace samplePictures {

// ON1, the night light: a dark blue face whose printing glows warm white from behind, the cell
// windows ringed by a faint halo.
QImage nightPanel();
// ON2, fully lit: the whole face lit in bright blue, the printing white, the windows dark.
QImage litPanel();

// The JPEG file of a picture, as examples/pictures holds it.
QByteArray jpegFile(const QImage& picture);

}  // namespace samplePictures
