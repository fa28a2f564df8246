; nothing
45,0,0,0,1
