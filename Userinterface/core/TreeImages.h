// The images of the configuration tree. Their numbers are fixed: the tree
// control knows an item's kind only from its image. Every state has two
// entries: the item's image, and one above it its selected image.
#pragma once

enum TreeImage {
    IMG_ROOT = 0,
    IMG_CHANNEL = 1,
    IMG_CHANNEL_DISABLED = 3,
    IMG_DEVICE = 5,
    IMG_DEVICE_DISABLED = 7,
    IMG_DEVICE_CONN_ERROR = 9,
    IMG_DATABLOCK = 11,
    IMG_DATABLOCK_DISABLED = 13,
    IMG_DATABLOCK_ERROR = 15,
    IMG_CHANNEL_ALARM = 17,        // an alarm below the channel
    IMG_DEVICE_ALARM = 19,         // a data-block error below the device
    IMG_DATABLOCK_BAD_QUALITY = 21,
    IMG_COUNT = 23
};

// The kinds of item, numbered as the document's selection kind.
enum TreeKind {
    KIND_NONE = -1,
    KIND_ROOT = 0,
    KIND_CHANNEL = 1,
    KIND_DEVICE = 2,
    KIND_DATABLOCK = 3
};

// The kind of an item with this image; KIND_NONE outside 0 to 22.
TreeKind TreeKindOfImage(int nImage);
