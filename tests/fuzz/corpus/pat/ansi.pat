*ANSI31, ANSI Iron, Brick
; comment

45, 0,0, 0,.125
0, 0,0, 0.25,0.25, 0.125,-0.125
*SECOND, x
90, 1,1, 0,1
