// caught: a folder with no line in the layer table
#pragma once
