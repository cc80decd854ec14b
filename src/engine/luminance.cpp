/*
 * Holds the weights that every luminance helper reads, and switches them between two standard
 * sets.
 */
#include "engine/luminance.h"

float g_luma_weight_r = 0.299f;
float g_luma_weight_g = 0.587f;
float g_luma_weight_b = 0.114f;

void SetLumaWeights(long color_conversion)
{
    if (color_conversion == 0)
    {
        g_luma_weight_r = 0.299f;
        g_luma_weight_g = 0.587f;
        g_luma_weight_b = 0.114f;
    }
    else
    {
        g_luma_weight_r = 0.2126f;
        g_luma_weight_g = 0.7152f;
        g_luma_weight_b = 0.0722f;
    }
}
