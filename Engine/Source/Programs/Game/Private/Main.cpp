#include "CoreTypes.h"

#include <cstdio>

int main(int, char**)
{
    std::printf("Velquin: headless run\n");
    return 0;
}
