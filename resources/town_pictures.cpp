#include "resources/town_pictures.h"

namespace resources {

const int32_t FacilityPictureTable[kFacilityPictureCount] = {
    429, 430, 392, 393, 394, 395, 416, 417, 418, 220,  // nation 0
    396, 397, 398, 399, 400, 401, 419, 420, 421, 220,  // nation 1
    402, 403, 404, 405, 406, 407, 422, 423, 424, 220,  // nation 2
    408, 411, 412, 413, 414, 415, 425, 426, 427, 220,  // nation 3
    428,                                               // the fairy land's inn
};

}  // namespace resources
